// A deck's joists, rim joists and flooring boards, counted into their board
// rows.
#pragma once

struct DesignElement;

void LayOutDeckFraming(const DesignElement* deck);
