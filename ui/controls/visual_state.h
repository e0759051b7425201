// How a drawn control looks now: the owner-drawn buttons pick their colours by it.
#pragma once

enum VisualState : int { kVisualNormal = 0, kVisualHover = 1, kVisualPressed = 2, kVisualDisabled = 3 };
