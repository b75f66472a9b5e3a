#pragma once
// The application's menu as the program builds it, its items bound to their commands unless
// asked otherwise; every window shows its bar for as long as this lives.
#include "ui/app/app.h"
#include "ui/app/menue.h"

struct Programm_menue {
    explicit Programm_menue(bool binden = true)
    {
        App::menue_leiste_setzen(&menue);
        if (binden)
            App::handler_binden(menue);
    }
    ~Programm_menue() { App::menue_leiste_setzen(nullptr); }
    Programm_menue(const Programm_menue&) = delete;
    Programm_menue& operator=(const Programm_menue&) = delete;

    Menu menue;
};
