#pragma once
// The graph window's two redraws, the boundary between the window frame and
// the renderer. Both run on FORM2 and may unload it (a bad scale hands the
// user back to the main window): callers test m.s.windows.FORM2_OBJECT afterwards.
namespace windows::graph {

class GraphForm;

// Redraws the whole window from the stored results. Once a scale has been
// stored for the data set (and the decimals are unchanged) this is a full
// MONITA_2 run.
void GAMEN_2(GraphForm& g);

// Recomputes from the pairs and redraws the whole window, taking each scale
// stored in the settings side file in preference to its box.
void MONITA_2(GraphForm& g);

// MONITA_2 on the scales the boxes show, each over the one stored for it:
// after a refusal has put back the texts last accepted, a value left
// without Enter among them.
void redrawAsAccepted(GraphForm& g);

// Redraws the whole window on the pairs left once the outliers of the last
// screen are taken out, then offers to save them as <name>_JK.CSV. False when
// the kept pairs were refused (after the message; nothing drawn or stored).
bool GAMEN_2_HAZU(GraphForm& g);

}  // namespace windows::graph
