#pragma once
// What the input rules of both tabs share: the colours of open and closed
// inputs, the completeness of the states, the options that hold "OBLICZ"
// back, the column routine of a state and the step of "Znajomość średnic".
// A tab's property inputs count for completeness on the other-liquids tab
// only; the water tab computes its properties.

#include <array>
#include <initializer_list>

#include "sizing_form/Completeness.h"
#include "sizing_form/StateControls.h"

namespace duvo {

// An input that can be used is in the window colour, one that cannot in the
// light 3-D colour.
TColor inputColor(bool open);
bool anyEmpty(std::initializer_list<const TEdit*> edits);

bool anyStateTicked(TForm4& f, Tab tab);
// While the nominal state is ticked, the minimal and maximal boxes can be used
// only with a nominal p1; their ticks stay.
void otherStatesFollowNominalP1(TForm4& f, Tab tab);
// A minus sign alone in a temperature is the start of a negative value: the
// watcher waits for the next key before it judges anything.
bool temperatureBeingSigned(TForm4& f, Tab tab);
bool anyTemperatureGiven(TForm4& f, Tab tab);

// Each state ticked or not, and complete or not, in the order nominal,
// minimal, maximal.
std::array<StateMarks, 3> stateMarks(TForm4& f, Tab tab);
// The diameters are known but not all typed, or the wall thickness is asked
// for but not typed: no state can be computed as asked.
bool optionsIncomplete(const TabControls& t);

// Opens or closes a state's process inputs by its box and the diameters by
// all the boxes; on the other-liquids tab a state switched off loses its
// property inputs, each emptied by its clear operation.
void columnRoutine(TForm4& f, Tab tab, State state);

// "Znajomość średnic": the diameters open or close, and the wall-thickness
// box is offered with them, or unticked and closed.
void diametersKnownStep(const TabControls& t, bool open);

}  // namespace duvo
