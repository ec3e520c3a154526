// Fills the model's table of requests (model/model_requests.h) with the
// photo editor's answers: its image view, swatch bar, status bar, selection
// and 3D scene. The program calls it once at start, before any design is read.
#pragma once

void AnswerModelRequests();
