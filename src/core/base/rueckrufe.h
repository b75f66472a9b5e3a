#pragma once
// A list of callbacks that sign on with a number and off by it; all of them run in the order
// they signed on, over a copy, so one may sign off while it runs.
#include <functional>
#include <map>
#include <utility>

class Rueckrufe {
public:
    int anmelden(std::function<void()> rueckruf)
    {
        liste_.emplace(++letzte_, std::move(rueckruf));
        return letzte_;
    }
    void abmelden(int nummer) { liste_.erase(nummer); }
    void ausloesen() const
    {
        const auto kopie = liste_;
        for (const auto& [nummer, rueckruf] : kopie)
            if (rueckruf)
                rueckruf();
    }

private:
    std::map<int, std::function<void()>> liste_;
    int letzte_ = 0;
};
