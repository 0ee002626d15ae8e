// The bag "ui_bag". For now it holds the one check the main menu makes without the screen:
// whether some fragment in the prop bag has enough pieces to be put together. Game thread
// only.
#pragma once

class BagComponent {
public:
    // True when some prop of the prop bag is a fragment (item type 100 or 101) and its count
    // reaches the pieces its item row asks for (the row's use value).
    static bool canCompound();
};
