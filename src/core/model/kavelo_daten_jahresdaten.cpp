#include "core/model/kavelo_daten.h"

#include "core/model/hauptfenster_verbindung.h"

KAVELO_daten::KAVELO_daten() = default;
KAVELO_daten::~KAVELO_daten() = default;

std::vector<std::unique_ptr<Konto_haushaltsdaten>> KAVELO_daten::make_konton()
{
    std::vector<std::unique_ptr<Konto_haushaltsdaten>> liste;
    liste.emplace_back();  // position 0: empty slot until a year is loaded
    return liste;
}
