// The thumbnail grid of the view pane.
#pragma once

void PaintGrid();
