#pragma once

// Place of one day's price in a share's yearly price tables.
class indexdatum {
public:
    int jahres_index = 0;  // index of the year's table, -1 none
    int item_index = 0;    // day number of the date, -1 only a year or no table
};
