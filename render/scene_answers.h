// Fills the entries of the lower layers' request tables that the portable
// selection and 3D scene answer: the selection's changes, and building,
// dropping and rebuilding faces. Part of AnswerLayerRequests; the native
// build calls it alone.
#pragma once

void AnswerSceneRequests();
