#pragma once
// Abby, the bunny: registers the template "Characters/Abby".
namespace content {

void RegisterAbby();

}  // namespace content
