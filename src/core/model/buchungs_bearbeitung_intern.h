#pragma once
// Helpers shared by the files of the booking search.
#include "core/model/index_datum.h"
#include "core/model/such_ergebnisse.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <string>
#include <vector>

class KAVELO_daten;

namespace Buchungs_bearbeitung {

// The year data at a position of the year list, or nullptr.
KAVELO_daten* jahr_an(int position);
// Position of a loaded year (a placeholder is filled first), or -1 when it cannot be loaded.
int verfuegbares_jahr(int jahr);
// The value of the hexadecimal digits at the start of a text; 0 when there are none.
long long fuehrender_hexwert(QStringView text);
// The value of the decimal digits at the start of a text; 0 when there are none.
long long fuehrender_wert(const QString& text);

// Values by a whole-number key, made on first use; small keys sit in a plain list.
template <typename T>
class Nummern_tabelle {
public:
    template <typename Mache>
    const T& hole(qint64 schluessel, Mache mache)
    {
        if (schluessel >= 0 && schluessel < k_klein) {
            const auto i = static_cast<std::size_t>(schluessel);
            if (i >= belegt_.size()) {
                belegt_.resize(i + 1, false);
                werte_.resize(i + 1);
            }
            if (!belegt_[i]) {
                werte_[i] = mache();
                belegt_[i] = true;
            }
            return werte_[i];
        }
        auto it = gross_.find(schluessel);
        if (it == gross_.end())
            it = gross_.insert(schluessel, mache());
        return *it;
    }

private:
    static constexpr qint64 k_klein = 4096;
    std::vector<bool> belegt_;
    std::vector<T> werte_;
    QHash<qint64, T> gross_;
};

// The text and amount search (kind -1000 without the tax search) over one year's bookings:
// passt gives the hits of such_ergebnisse::text_suche_passt on the booking's display record
// in mode 1. Names, tax categories and currency symbols are looked up once per search.
class Textsuche {
public:
    Textsuche(const such_ergebnisse& r, KAVELO_daten& daten);
    bool passt(const index_datum& b);

private:
    struct Treffer {
        bool text = false;
        bool betrag = false;
        Treffer& operator|=(const Treffer& t)
        {
            text = text || t.text;
            betrag = betrag || t.betrag;
            return *this;
        }
    };
    struct Konto {
        int art = -1;
        Treffer name;
    };
    struct Symbol {
        QString code;
        QString text;
        bool text_moeglich = false; // the text term may stand in an amount with this symbol
    };

    // Whether the term stands at h, its first character already matched.
    bool ab_hier(const char16_t* h) const;
    bool text_in(QStringView feld) const;
    bool text_in_latin1(QByteArrayView feld) const;
    Treffer pruefe(QStringView feld) const;
    void zahl(Treffer& t, qint64 wert) const;
    // Whether an amount's text may hold the terms (text: its characters allow it).
    Treffer betrag_moeglich(double wert, bool text_moeglich) const;
    const Konto& konto(int nummer);
    const Symbol& symbol(const QString& code);
    const Treffer& steuer(QStringView index);

    const such_ergebnisse& r_;
    KAVELO_daten& daten_;
    const char16_t* faltung_ = nullptr;
    QString text_;
    QString betrag_;
    bool und_ = false;
    bool ganzer_datensatz_ = false;
    std::vector<char16_t> text_gefaltet_;
    // Every unit that folds to the term's first and to its second character.
    std::array<std::vector<char16_t>, 2> varianten_;
    bool text_surrogate_ = false;
    // The term's characters as Latin-1 text can hold them: per byte its folded character, and
    // the bytes that fold to the term's first and second characters.
    std::array<char16_t, 256> faltung_latin1_{};
    std::array<std::vector<unsigned char>, 2> varianten_latin1_;
    bool latin1_moeglich_ = true;
    // The hits of the currency codes met, by their place in the code table.
    std::vector<std::pair<const QString*, Treffer>> code_treffer_;
    const Treffer& code(const QString& code);
    bool text_zahl_ = false;
    bool betrag_zahl_ = false;
    bool text_hex_ = false;
    bool betrag_hex_ = false;
    bool text_betrag_zahl_ = false;
    bool betrag_ganz_bekannt_ = false;
    long long betrag_ganz_ = 0;
    Treffer null_betrag_;
    Treffer null_betrag_minus_;
    int datum_ = 0;
    Treffer datum_treffer_;
    std::u16string text_puffer_; // a booking text in UTF-16, for one booking at a time
    Nummern_tabelle<int> posten_positionen_;
    Nummern_tabelle<Treffer> posten_;
    Nummern_tabelle<Treffer> unterposten_;
    Nummern_tabelle<Konto> konten_;
    std::vector<Symbol> symbole_;
    Treffer steuer_leer_;
    QHash<QString, Treffer> steuer_;
    // The few tax categories a year uses, found by comparing rather than hashing.
    std::vector<std::pair<QString, Treffer>> steuer_wenige_;
};

} // namespace Buchungs_bearbeitung
