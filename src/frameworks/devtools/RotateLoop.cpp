/*
 * Turns the object by a fixed step per Update, ignoring elapsed time.
 */
#include "src/frameworks/devtools/RotateLoop.h"

#include "src/frameworks/devtools/LoadingRotation.h"

void RotateLoop::Update() { LoadingRotation::TurnBy(GetTransform(), m_Rotation); }
