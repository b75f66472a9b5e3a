#include "ui/accounts/summendaten_aenderung.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/summendaten_aenderung_texte.h"
#include "core/base/transl_shell.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/daten_wandlung_texte.h"
#include "core/model/eingabe_sitzung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/eingabe_sperre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "ui/app/listen_fueller.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {
namespace KD = Konstanten_definitionen;
namespace ATD = allgemeine_text_definitionen;
namespace ST = summendaten_aenderung_texte;

QPointer<summendaten_aenderung> offenes;

template <class T>
T* control(QWidget* eltern, QPoint ursprung, int l, int t, int b, int h, int groesse)
{
    return fenster_layout::control<T>(eltern, ursprung, l, t, b, h, groesse);
}

QPushButton* knopf(QWidget* eltern, QPoint ursprung, const QString& text, int l, int t, int b, int h, int groesse,
                   bool aktiv)
{
    auto* k = control<QPushButton>(eltern, ursprung, l, t, b, h, groesse);
    k->setText(text);
    k->setEnabled(aktiv);
    return k;
}

QLabel* beschriftung(QWidget* eltern, QPoint ursprung, const QString& text, int l, int t, int b, int h, int groesse,
                     Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto* label = control<QLabel>(eltern, ursprung, l, t, b, h, groesse);
    label->setText(text);
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    return label;
}

// Reports the start of a cell edit and, once the typed text is in, its end.
class Zell_delegate : public QStyledItemDelegate {
public:
    std::function<void(int, int)> beginn;
    std::function<void(int, int, const QString&)> ende;
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (beginn)
            beginn(index.row(), index.column());
        return QStyledItemDelegate::createEditor(eltern, option, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setModelData(editor, modell, index);
        const QString text = modell->data(index).toString();
        const int zeile = index.row();
        const int spalte = index.column();
        if (ende)
            QTimer::singleShot(0, editor->window(), [f = ende, zeile, spalte, text] { f(zeile, spalte, text); });
    }
};

QTableWidget* raster_tabelle(QWidget* eltern, QPoint ursprung, int l, int t, int b, int h, int groesse, int spalten,
                             int zeilen)
{
    auto* tabelle = control<QTableWidget>(eltern, ursprung, l, t, b, h, groesse);
    tabelle->setColumnCount(spalten);
    tabelle->setRowCount(zeilen);
    tabelle->verticalHeader()->hide();
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabelle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle->horizontalHeader()->setSectionsClickable(false);
    tabelle->setSortingEnabled(false);
    tabelle->verticalHeader()->setDefaultSectionSize(QFontMetrics(tabelle->font()).height() + 4);
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s)
            tabelle->setItem(z, s, new QTableWidgetItem);
    return tabelle;
}

// Column widths in per cent of the list's width.
void spaltenbreiten(QTableWidget* tabelle, int erste, int weitere)
{
    const int breite = tabelle->viewport()->width() > 0 ? tabelle->width() - 4 : tabelle->width();
    for (int s = 0; s < tabelle->columnCount(); ++s)
        tabelle->setColumnWidth(s, breite * (s == 0 ? erste : weitere) / 100);
}

// The columns at their share of the width, widened where a heading or a value needs more; the
// widening is taken from the columns after the last one in use.
void spalten_einpassen(QTableWidget* tabelle, int erste, int weitere, int letzte_benutzte)
{
    spaltenbreiten(tabelle, erste, weitere);
    const int n = tabelle->columnCount();
    const QFontMetrics schrift(tabelle->horizontalHeader()->font());
    int ueber = 0;
    for (int s = 0; s <= letzte_benutzte && s < n; ++s) {
        int noetig = 0;
        for (int z = 0; z < tabelle->rowCount(); ++z)
            if (const QTableWidgetItem* item = tabelle->item(z, s))
                noetig = std::max(noetig, QFontMetrics(item->font()).horizontalAdvance(item->text()) + 12);
        if (const QTableWidgetItem* kopf = tabelle->horizontalHeaderItem(s))
            noetig = std::max(noetig, schrift.horizontalAdvance(kopf->text()) + 12);
        if (noetig > tabelle->columnWidth(s)) {
            ueber += noetig - tabelle->columnWidth(s);
            tabelle->setColumnWidth(s, noetig);
        }
    }
    for (int s = n - 1; s > letzte_benutzte && ueber > 0; --s) {
        const int weg = std::min(ueber, std::max(0, tabelle->columnWidth(s) - 12));
        tabelle->setColumnWidth(s, tabelle->columnWidth(s) - weg);
        ueber -= weg;
    }
}

// The position of the record a pop-up row stands for: its internal number looked up now.
int position_der_zeile(const KAVELO_daten& d, const QComboBox* pop_up, int art)
{
    const QVariant nr = pop_up->currentData();
    if (!nr.isValid())
        return -1;
    return d.nr_zu_index(art, nr.toInt());
}

} // namespace

// What the window holds while it is open: automatic saving paused and the date check stopped
// (taken by the menu's opening), booking input refused and the input lock held.
struct summendaten_aenderung::Sitzung {
    explicit Sitzung(KAVELO_daten& jahr)
    {
        timer.timer_stoppen(jahr);
        eingabe.eingabe_nehmen();
    }
    std::optional<Dienstprogramme::Auto_speichern_pause> pause{std::in_place};
    Dienstprogramme::Eingabe_sitzung timer;
    Dienstprogramme::Eingabe_sitzung eingabe;
    Dienstprogramme::Eingabe_sperre sperre;
};

summendaten_aenderung* summendaten_aenderung::instanz()
{
    if (!offenes && !Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten.front()) {
        KAVELO_daten& jahr = *Felder_dim::haushalts_daten.front();
        offenes = new summendaten_aenderung(jahr, std::make_unique<Sitzung>(jahr));
        offenes->setAttribute(Qt::WA_DeleteOnClose);
    }
    return offenes;
}

bool summendaten_aenderung::offen() { return !offenes.isNull(); }

summendaten_aenderung::summendaten_aenderung(KAVELO_daten& speicher, std::unique_ptr<Sitzung> sitzung)
    : QWidget(nullptr, Qt::Window), speicher_(speicher), sitzung_(std::move(sitzung)),
      haushalt_(std::make_unique<Haushaltssummen>(speicher)),
      konten_(std::make_unique<Kontostaende>(speicher, neuberechnung_))
{
    erstelle_controls();
    Dienstprogramme::pop_up_belegen(KD::k_haus, 0, 1, speicher_, Auswahl_Haushaltsposten);
    Dienstprogramme::pop_up_belegen(KD::k_konto, 0, 2, speicher_, Konten_auswahl);
    {
        const QSignalBlocker sperre(Auswahl_Haushaltsposten);
        Auswahl_Haushaltsposten->insertItem(0, Haushalts_eingabe_texte::k_txt_gesamteinnahmen());
        Auswahl_Haushaltsposten->insertItem(0, Haushalts_eingabe_texte::k_txt_gesamtausgaben());
        Auswahl_Haushaltsposten->setCurrentIndex(0);
    }
    connect(Auswahl_Haushaltsposten, &QComboBox::currentIndexChanged, this, [this] { Auswahl_Haushaltsposten_Change(); });
    connect(Konten_auswahl, &QComboBox::currentIndexChanged, this, [this] { Konten_auswahl_Change(); });
    Auswahl_Haushaltsposten_Change();
    Konten_auswahl_Change();
}

summendaten_aenderung::~summendaten_aenderung() = default;

void summendaten_aenderung::erstelle_controls()
{
    setWindowTitle(ST::k_txt_titel_summen_daten_aenderung());
    resize(794, 560);
    setMinimumSize(64, 64);
    const QPoint fenster(0, 0);
    TabPanel1 = control<QTabWidget>(this, fenster, 20, 8, 737, 511, 12);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    TabPanel1->addTab(seite1, Menuekonstanten::k_txt_kontodaten());
    TabPanel1->addTab(seite2, Menuekonstanten::k_txt_haushaltsdaten());
    anker_.setzen(TabPanel1, "LTRB");
    const QPoint seite(20 + 1, 8 + TabPanel1->tabBar()->sizeHint().height() + 1);
    // Pages are built at the tab panel's own size, so the anchors of their controls start from it.
    for (QWidget* s : {seite1, seite2})
        s->resize(737 - 2, 511 - TabPanel1->tabBar()->sizeHint().height() - 2);

    // Page 1: the daily balances of one account.
    Konten_auswahl = control<QComboBox>(seite1, seite, 57, 61, 172, 20, 12);
    datum_eingabe = control<QLineEdit>(seite1, seite, 308, 63, 96, 20, 10);
    datum_eingabe->setEnabled(false);
    Betrag = control<QLineEdit>(seite1, seite, 442, 63, 135, 20, 10);
    gutschrift = control<QCheckBox>(seite1, seite, 310, 91, 114, 20, 12);
    gutschrift->setText(KD::k_txt_gutschrift());
    zinsbuchung = control<QCheckBox>(seite1, seite, 442, 91, 135, 20, 12);
    zinsbuchung->setText(ST::k_txt_zinsbuchung());
    beschriftung(seite1, seite, ST::k_txt_aufdatierung_ab_Datum(), 302, 42, 142, 20, 10);
    beschriftung(seite1, seite, ST::k_txt_um_Summe(), 444, 41, 97, 20, 10);
    beschriftung(seite1, seite, ATD::k_txt_waehrung(), 592, 41, 85, 20, 10);
    anzeige_kontostaende = raster_tabelle(seite1, seite, 42, 126, 684, 339, 10, Kontostaende::k_spalten, Kontostaende::k_zeilen);
    anzeige_kontostaende->setHorizontalHeaderItem(0, new QTableWidgetItem(ATD::k_txt_tag_kurz()));
    for (int m = 1; m <= 12; ++m)
        anzeige_kontostaende->setHorizontalHeaderItem(m, new QTableWidgetItem(KD::monate.value(m).left(3)));
    konto_neu_berechnen = knopf(seite1, seite, ST::k_txt_kontostaende_neu_berechnen(), 318, 480, 232, 22, 12, false);
    konto_aenderungen_uebernehmen = knopf(seite1, seite, ATD::k_txt_aenderungen_uebernehmen(), 91, 480, 172, 22, 12, false);
    beschriftung(seite1, seite, ImportZuordnung_texte::k_txt_waehle(), 57, 39, 113, 25, 10);
    konto_waehrung = beschriftung(seite1, seite, QStringLiteral("EUR"), 600, 61, 30, 22, 12, Qt::AlignHCenter);
    summen_uebernehmen = knopf(seite1, seite, ATD::k_txt_buchen(), 649, 62, 93, 20, 10, false);
    checke_auf_abweichungen = knopf(seite1, seite, QStringLiteral("Auf Abweichungen zum Vorjahr prüfen"), 48, 92, 228, 20, 9, false);
    anker_.setzen(anzeige_kontostaende, "LTRB");
    anker_.setzen(konto_neu_berechnen, "LB");
    anker_.setzen(konto_aenderungen_uebernehmen, "LB");

    // Page 2: the sums of one household item.
    Haushalts_summen_daten_anzeige =
        raster_tabelle(seite2, seite, 49, 85, 692, 362, 12, Haushaltssummen::k_spalten, Haushaltssummen::k_zeilen);
    Auswahl_Haushaltsposten = control<QComboBox>(seite2, seite, 343, 49, 180, 20, 12);
    Berechne_haushaltsdaten_neu = knopf(seite2, seite, ST::k_txt_haushaltssummen_neu_berechnen(), 217, 492, 196, 20, 10, true);
    haushalts_daten_uebernehmen = knopf(seite2, seite, ATD::k_txt_aenderungen_uebernehmen(), 49, 492, 156, 20, 10, false);
    beschriftung(seite2, seite, ST::k_txt_auswahl_der_zu_bearbeitenden_posten(), 57, 49, 274, 20, 12, Qt::AlignRight);
    checke_summendaten = knopf(seite2, seite, ST::k_txt_checke_summen(), 425, 492, 151, 20, 10, false);
    checke_summendaten->hide();
    km_vorjahr = control<QLineEdit>(seite2, seite, 124, 460, 74, 22, 10);
    km_max = control<QLineEdit>(seite2, seite, 296, 460, 68, 22, 10);
    liter_ges = control<QLineEdit>(seite2, seite, 514, 460, 65, 22, 10);
    liter_jahr = control<QLineEdit>(seite2, seite, 673, 460, 54, 22, 10);
    auto* l6 = beschriftung(seite2, seite, ST::k_txt_Tachostand_vorjahr(), 20, 460, 100, 20, 9, Qt::AlignRight);
    auto* l7 = beschriftung(seite2, seite, ST::k_txt_aktueller_tachostand(), 190, 460, 100, 20, 9, Qt::AlignRight);
    auto* l8 = beschriftung(seite2, seite, ST::k_txt_gesamtverbrauch(), 561, 460, 100, 21, 9, Qt::AlignRight);
    auto* l9 = beschriftung(seite2, seite, ST::k_txt_Verbrauchsstand_vorjahr(), 373, 460, 129, 20, 9, Qt::AlignRight);
    auto_daten_uebernehmen = knopf(seite2, seite, ST::k_txt_autodaten_uebernehmen(), 581, 492, 154, 20, 10, false);
    anker_.setzen(auto_daten_uebernehmen, "LB");
    for (QLineEdit* f : {km_vorjahr, km_max, liter_ges, liter_jahr}) {
        f->setEnabled(false);
        f->installEventFilter(this);
    }
    anker_.setzen(Haushalts_summen_daten_anzeige, "LTRB");
    for (QWidget* w : std::initializer_list<QWidget*>{Berechne_haushaltsdaten_neu, haushalts_daten_uebernehmen,
                                                       checke_summendaten, km_vorjahr, km_max, liter_ges, liter_jahr,
                                                       l6, l7, l8, l9})
        anker_.setzen(w, "LB");

    Bearbeitungs_ende = knopf(this, fenster, ATD::k_txt_bearbeitungsende(), 326, 531, 205, 20, 12, true);
    anker_.setzen(Bearbeitungs_ende, "RB");
    basis_ = size();

    auto* haus_delegat = new Zell_delegate(Haushalts_summen_daten_anzeige);
    haus_delegat->beginn = [this](int z, int s) { haushalt_->bearbeitung_beginnt(z, s); };
    haus_delegat->ende = [this](int z, int s, const QString& t) { haushalt_zelle_beendet(z, s, t); };
    Haushalts_summen_daten_anzeige->setItemDelegate(haus_delegat);
    auto* konto_delegat = new Zell_delegate(anzeige_kontostaende);
    konto_delegat->ende = [this](int z, int s, const QString& t) { konto_zelle_beendet(z, s, t); };
    anzeige_kontostaende->setItemDelegate(konto_delegat);

    connect(Berechne_haushaltsdaten_neu, &QPushButton::clicked, this, [this] { Berechne_haushaltsdaten_neu_Action(); });
    connect(haushalts_daten_uebernehmen, &QPushButton::clicked, this, [this] { haushalts_daten_uebernehmen_Action(); });
    connect(checke_summendaten, &QPushButton::clicked, this, [this] { checke_summendaten_Action(); });
    connect(konto_neu_berechnen, &QPushButton::clicked, this, [this] { konto_neu_berechnen_Action(); });
    connect(konto_aenderungen_uebernehmen, &QPushButton::clicked, this, [this] { konto_aenderungen_uebernehmen_Action(); });
    connect(summen_uebernehmen, &QPushButton::clicked, this, [this] { summen_uebernehmen_Action(); });
    connect(checke_auf_abweichungen, &QPushButton::clicked, this, [this] { checke_auf_abweichungen_Action(); });
    connect(auto_daten_uebernehmen, &QPushButton::clicked, this, [this] { auto_daten_uebernehmen_Action(); });
    connect(Bearbeitungs_ende, &QPushButton::clicked, this, [this] { close(); });
}

void summendaten_aenderung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (basis_.isValid())
        anker_.anwenden();
    if (anzeige_kontostaende) {
        // The day column as wide as its longest label ("30/31"), the months share the rest.
        spaltenbreiten(anzeige_kontostaende, 4, 8);
        const int tag = std::max(anzeige_kontostaende->columnWidth(0),
                                 QFontMetrics(anzeige_kontostaende->font()).horizontalAdvance(QStringLiteral("30/31")) + 12);
        const int monat = (anzeige_kontostaende->columnWidth(0) + 12 * anzeige_kontostaende->columnWidth(1) - tag) / 12;
        anzeige_kontostaende->setColumnWidth(0, tag);
        for (int m = 1; m <= 12; ++m)
            anzeige_kontostaende->setColumnWidth(m, monat);
    }
    if (Haushalts_summen_daten_anzeige && haushalt_)
        spalten_einpassen(Haushalts_summen_daten_anzeige, 10, 9, haushalt_->anzahl_unterposten);
}

void summendaten_aenderung::zeige_raster(QTableWidget* tabelle, const Summen_raster& raster)
{
    for (int z = 0; z < raster.zeilen(); ++z)
        for (int s = 0; s < raster.spalten(); ++s) {
            QTableWidgetItem* item = tabelle->item(z, s);
            const Summen_zelle& c = raster.zelle(z, s);
            item->setText(c.text);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c.editierbar)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            QFont f = tabelle->font();
            f.setBold(c.fett);
            item->setFont(f);
            if (s > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
}

void summendaten_aenderung::zeige_haushalt()
{
    const Haushaltssummen& h = *haushalt_;
    for (int s = 0; s < Haushaltssummen::k_spalten; ++s)
        Haushalts_summen_daten_anzeige->setHorizontalHeaderItem(s, new QTableWidgetItem(h.ueberschriften.value(s)));
    zeige_raster(Haushalts_summen_daten_anzeige, h.raster);
    spalten_einpassen(Haushalts_summen_daten_anzeige, 10, 9, h.anzahl_unterposten);
    const Haushaltssummen::Autofelder& a = h.auto_felder;
    km_vorjahr->setText(a.km_vorjahr);
    km_max->setText(a.km_max);
    liter_ges->setText(a.liter_ges);
    liter_jahr->setText(a.liter_jahr);
    for (QLineEdit* f : {km_vorjahr, km_max, liter_ges, liter_jahr})
        f->setEnabled(a.aktiv);
    if (!a.aktiv)
        auto_daten_uebernehmen->setEnabled(false);
    haushalts_daten_uebernehmen->setEnabled(h.uebernehmen_aktiv);
}

void summendaten_aenderung::zeige_konto()
{
    const Kontostaende& k = *konten_;
    zeige_raster(anzeige_kontostaende, k.raster);
    const bool konto = k.gewaehltes_konto >= 1;
    for (QWidget* w : std::initializer_list<QWidget*>{konto_neu_berechnen, datum_eingabe, summen_uebernehmen,
                                                       checke_auf_abweichungen})
        w->setEnabled(konto);
    konto_aenderungen_uebernehmen->setEnabled(k.uebernehmen_aktiv());
}

void summendaten_aenderung::fehler_zeigen(const QString& fehler_nr)
{
    meldungen::frage(Dienstprogramme::fehler_within_dialog(fehler_nr));
}

void summendaten_aenderung::Auswahl_Haushaltsposten_Change()
{
    const int zeile = Auswahl_Haushaltsposten->currentIndex();
    if (zeile < 0)
        return;
    // Rows 0 and 1 are the two totals; the others carry their item's internal number.
    const int position = zeile < 2 ? zeile : position_der_zeile(speicher_, Auswahl_Haushaltsposten, KD::k_haus);
    if (position < 0)
        return;
    Haushalts_summen_daten_anzeige->clearSelection();
    haushalt_->neuer_haushaltsposten(position);
    zeige_haushalt();
}

void summendaten_aenderung::haushalt_zelle_beendet(int zeile, int spalte, const QString& text)
{
    haushalt_->raster.text(zeile, spalte) = text;
    const QString fehler = haushalt_->bearbeitung_endet(zeile, spalte);
    zeige_haushalt();
    if (!fehler.isEmpty()) {
        fehler_zeigen(fehler);
        Haushalts_summen_daten_anzeige->item(zeile, spalte)->setText(text);
        Haushalts_summen_daten_anzeige->editItem(Haushalts_summen_daten_anzeige->item(zeile, spalte));
    }
}

void summendaten_aenderung::Berechne_haushaltsdaten_neu_Action()
{
    {
        fortschritt::Warte_zeiger zeiger;
        neuberechnung_.haushaltssummen_uebernehmen(speicher_);
    }
    Auswahl_Haushaltsposten_Change();
    haushalt_->uebernehmen_aktiv = true;
    haushalts_daten_uebernehmen->setEnabled(true);
}

void summendaten_aenderung::haushalts_daten_uebernehmen_Action()
{
    if (const auto fehler = haushalt_->uebernehme_geaenderte_haushaltssummen_neu()) {
        Dienstprogramme::fehler(fehler->fehler);
        Haushalts_summen_daten_anzeige->editItem(Haushalts_summen_daten_anzeige->item(fehler->zeile, fehler->spalte));
        return;
    }
    haushalts_daten_uebernehmen->setEnabled(haushalt_->uebernehmen_aktiv);
}

void summendaten_aenderung::checke_summendaten_Action()
{
    haushalt_->checke_haushalts_summen();
    zeige_haushalt();
}

void summendaten_aenderung::Konten_auswahl_Change()
{
    const int zeile = Konten_auswahl->currentIndex();
    const int position = zeile <= 0 ? 0 : std::max(0, position_der_zeile(speicher_, Konten_auswahl, KD::k_konto));
    const int vorher = konten_->gewaehltes_konto;
    konten_->konto_waehlen(position);
    if (konten_->gewaehltes_konto != vorher) {
        konto_waehrung->setText(konten_->gewaehltes_konto >= 1
                                    ? waehrungsverwaltung::e_waehrung(speicher_.monat_out(
                                          KD::k_konto, konten_->gewaehltes_konto, KD::k_pos_kto_waehrung, QString()))
                                    : QString());
    }
    zeige_konto();
}

void summendaten_aenderung::konto_zelle_beendet(int zeile, int spalte, const QString& text)
{
    konten_->raster.text(zeile, spalte) = text;
    const QString fehler = konten_->bearbeitung_endet(zeile, spalte);
    zeige_konto();
    if (!fehler.isEmpty()) {
        fehler_zeigen(fehler);
        anzeige_kontostaende->editItem(anzeige_kontostaende->item(zeile, spalte));
    }
}

void summendaten_aenderung::konto_neu_berechnen_Action()
{
    {
        fortschritt::Warte_zeiger zeiger;
        konten_->berechne_konto_neu();
    }
    zeige_konto();
}

void summendaten_aenderung::konto_aenderungen_uebernehmen_Action()
{
    konten_->neue_konto_daten_uebernehmen();
    zeige_konto();
}

void summendaten_aenderung::summen_uebernehmen_Action()
{
    const QString fehler = konten_->bearbeite_eingabe(datum_eingabe->text(), Betrag->text(), false,
                                                      gutschrift->isChecked(), zinsbuchung->isChecked());
    if (!fehler.isEmpty())
        fehler_zeigen(fehler);
    zeige_konto();
}

void summendaten_aenderung::checke_auf_abweichungen_Action()
{
    const auto differenz = konten_->jahresend_differenz();
    if (!differenz)
        return;
    meldungen::Dialog dialog;
    dialog.art = meldungen::Dialog::Art::Warnung;
    dialog.text = Kontostaende::jahresend_meldung(*differenz);
    dialog.erklaerung = Transl::k_txt_erklaerung_summen_muessen_gleich_sein();
    dialog.knopf_ok = QStringLiteral("Kontostand um angezeigten Betrag ändern");
    dialog.knopf_abbruch = KAVELO_daten_texte::k_txt_abbrechen();
    if (meldungen::frage(dialog) != meldungen::Antwort::Ok)
        return;
    konten_->jahresend_korrektur(*differenz, zinsbuchung->isChecked());
    zeige_konto();
    checke_auf_abweichungen->setEnabled(false);
}

bool summendaten_aenderung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Any key in a car field offers the take-over; the field handles the key as usual.
    if (ereignis->type() == QEvent::KeyPress
        && (objekt == km_vorjahr || objekt == km_max || objekt == liter_ges || objekt == liter_jahr))
        auto_daten_uebernehmen->setEnabled(true);
    return QWidget::eventFilter(objekt, ereignis);
}

void summendaten_aenderung::auto_daten_uebernehmen_Action()
{
    const QString fehler = haushalt_->autodaten_uebernehmen(
        {km_vorjahr->text(), km_max->text(), liter_ges->text(), liter_jahr->text(), true});
    if (!fehler.isEmpty()) {
        fehler_zeigen(fehler);
        return;
    }
    auto_daten_uebernehmen->setEnabled(false);
}

void summendaten_aenderung::keyPressEvent(QKeyEvent* e)
{
    if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_W) {
        close();
        e->ignore();
        return;
    }
    QWidget::keyPressEvent(e);
}

void summendaten_aenderung::closeEvent(QCloseEvent* e)
{
    if (!geschlossen_ && sitzung_) {
        geschlossen_ = true;
        sitzung_->eingabe.freigeben();
        sitzung_->sperre.freigeben();
        speicher_.initiere_fenster_neu();
        sitzung_->timer.freigeben();
        sitzung_->pause.reset();
        haushalt_->check_flag = false;
        Felder_dim::auflistungs_aufdatierungs_flag = true;
        Felder_dim::Auflistung_aufdatierungs_jahr = Felder_dim::datumf ? Felder_dim::datumf->jahr() : 0;
        auto* liste = dynamic_cast<Buchungsliste_verbindung*>(speicher_.haupt_window);
        if (liste && Felder_dim::anzahl_auflistungs_fenster > 0)
            liste->auflistung_aufdatieren_starten();
        sitzung_.reset();
        emit geschlossen();
    }
    e->accept();
}
