#pragma once

struct TutorialTarget;
class TUT_ObjectTut;

// Puts a step's mark on the control its data names, so the overlay's search finds it: the mark
// is added once and kept (a panel made once keeps its marks). Null when no such control shows.
namespace TutorialTargets {

TUT_ObjectTut* Mark(const TutorialTarget& target, int idTUT, int index);

} // namespace TutorialTargets
