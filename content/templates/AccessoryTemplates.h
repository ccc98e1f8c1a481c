#pragma once
// AccessoryTemplates: "Accessories/<name>" for every item of AccessoryLooks(): its
// picture and its AccessoryProperties (kind, number, pick and pinch sizes).
namespace content {

void RegisterAccessoryTemplates();

}  // namespace content
