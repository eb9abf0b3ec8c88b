#pragma once
// The meshes of the board sets and of the flat markers laid on the board: the
// squares of one colour, the frame, the side panels, the floor and the marker
// shapes. Sizes are in board units, `square` being the side of one square.
#include "platform/runtime/render.h"

namespace board_mesh {

// One merged mesh of the 32 light or the 32 dark squares, top face at y = 0.
platform::Mesh SquaresMesh(float square, bool light);
// The four bars of the frame around the squares.
platform::Mesh FrameMesh(float square);
// The panel beside the board on which captured pieces stand.
platform::Mesh SidePanelMesh(float square);
// Where the captured rows start, outward of the board; see BoardPrefab::GetSqCoordSide.
platform::Vector3 SideReference(float square);

// The markers of possible moves and captures, by selector style.
platform::Mesh MoveSquare();
platform::Mesh MoveDot();
platform::Mesh MoveRing();
platform::Mesh CaptureFrame();
platform::Mesh CaptureRing();
platform::Mesh PuffMesh();

// The markers of the selected piece, the king in check and the move to confirm.
platform::Mesh SelectionRingThin();
platform::Mesh SelectionSquare();
platform::Mesh SelectionRingWide();
platform::Mesh CheckDisc();
platform::Mesh ConfirmRing();

// The table under the board and the backdrop behind it.
platform::Mesh Floor();
platform::Mesh Backdrop();

}  // namespace board_mesh
