#pragma once
// Abby's parts painted with Cairo at their on-screen size and kept in Resources as
// sprites "Abby/<part>" (body, arm, hand, head, face, ear, tail, nose, the eyes and
// mouths), the pieces her skeleton's skin shows. Painted once per run.
namespace content {

void RegisterAbbyArt();

}  // namespace content
