#include "ui/app/menue.h"
#include "ui/app/fenster_schale.h"

#include "core/app/app_texte.h"
#include "core/app/menue_freigabe.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/transl_shell.h"
#include "core/base/waehrungstexte.h"
#include "core/model/waehrungs_fenster_texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace MK = Menuekonstanten;

namespace {

// "Cmd" is the primary shortcut modifier: Ctrl here.
QKeySequence kuerzel_von(const QString& text)
{
    return text.isEmpty() ? QKeySequence() : QKeySequence(QStringLiteral("Ctrl+") + text);
}

// The standard editing items act on the focused widget.
void an_fokus(const char* methode)
{
    if (QWidget* w = QApplication::focusWidget())
        QMetaObject::invokeMethod(w, methode);
}

// The items that the window a command acts on serves itself.
const char* const k_fenster_eintraege[] = {"DateiDrucken", "Men_suchen", "men_speichern_als", "sub_men_speichern_als",
                                           "MenDatenExport", "sub_men_export", "men_anzeige_art"};

} // namespace

// A shortcut acts on the window of the focus, with the enabling of that window: the pass runs
// before the shortcut is looked up.
class Menue_tastenfilter : public QObject {
public:
    Menue_tastenfilter(Menu* menue, QObject* eltern) : QObject(eltern), menue_(menue) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType() || QApplication::activePopupWidget())
            return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (!(taste->modifiers() & Qt::ControlModifier) || taste->key() == Qt::Key_Control)
            return false;
        auto* w = static_cast<QWidget*>(o);
        QWidget* fenster = w->window();
        // Once per key: the event goes on to the parents of the focus.
        if (w != (fenster->focusWidget() ? fenster->focusWidget() : fenster))
            return false;
        menue_->ziel_ = fenster;
        menue_->freigabe_lauf();
        menue_->ziel_spaeter_loesen();
        return false;
    }

private:
    Menu* menue_;
};

Menu::Menu() : besitzer_(std::make_unique<QObject>())
{
    auto menue = [this](const QString& titel) {
        auto* m = new QMenu(titel);
        menues_.push_back(m);
        QObject::connect(m, &QMenu::aboutToShow, besitzer_.get(), [this, m] {
            // The bar the menu drops from names the window it serves.
            QMenuBar* von = nullptr;
            for (const auto& l : leisten_)
                if (l && l->activeAction() == m->menuAction() && (!von || l->window()->isActiveWindow()))
                    von = l;
            if (von)
                ziel_ = von->window();
            freigabe_lauf();
        });
        QObject::connect(m, &QMenu::aboutToHide, besitzer_.get(), [this] { ziel_spaeter_loesen(); });
        return m;
    };

    QMenu* datei = menue(MK::k_txt_datei());
    neu(datei, QStringLiteral("MenDatSpeichern"), MK::k_men_speichern(), QStringLiteral("S"));
    QMenu* speichern_als = datei->addMenu(Konstanten_definitionen::k_txt_speichern_als());
    untermenues_[QStringLiteral("men_speichern_als")] = speichern_als;
    eintraege_[QStringLiteral("men_speichern_als")] = {speichern_als->menuAction()};
    neu(speichern_als, QStringLiteral("sub_men_speichern_als"), MK::k_txt_text_speichern_mit_75_Zeichen(), {}, 0);
    neu(speichern_als, QStringLiteral("sub_men_speichern_als"), MK::k_txt_text_komplett_speichern(), {}, 1);
    trenner(datei, QStringLiteral("UntitledMenu9"));
    QMenu* export_menue = datei->addMenu(MK::k_men_export());
    untermenues_[QStringLiteral("MenDatenExport")] = export_menue;
    eintraege_[QStringLiteral("MenDatenExport")] = {export_menue->menuAction()};
    neu(export_menue, QStringLiteral("sub_men_export"), Transl::C03588345(), {}, 0)
        ->setProperty("grundtext", Transl::C03588345());
    neu(datei, QStringLiteral("MenDatenImport"), MK::k_men_import(), QStringLiteral("I"));
    trenner(datei, QStringLiteral("UntitledMenu8"));
    neu(datei, QStringLiteral("MenVoreinstellungen"), MK::k_men_voreinstellungen(), QStringLiteral(","))
        ->setMenuRole(QAction::PreferencesRole);
    neu(datei, QStringLiteral("MenDruckertreiber"), MK::k_txt_druckereinstellungen(), {});
    neu(datei, QStringLiteral("DateiDrucken"), MK::k_men_drucken(), QStringLiteral("P"));
    trenner(datei, QStringLiteral("UntitledMenu7"));
    neu(datei, QStringLiteral("MenFileQuit"), MK::k_men_quit(), QStringLiteral("Q"))->setMenuRole(QAction::QuitRole);

    QMenu* edit = menue(MK::k_txt_editieren());
    neu(edit, QStringLiteral("EditUndo"), MK::k_men_rueckgaengig(), QStringLiteral("Z"));
    trenner(edit, QStringLiteral("UntitledMenu6"));
    neu(edit, QStringLiteral("EditCut"), MK::k_men_ausschneiden(), QStringLiteral("X"));
    neu(edit, QStringLiteral("EditCopy"), MK::k_txt_kopieren(), QStringLiteral("C"));
    neu(edit, QStringLiteral("EditPaste"), MK::k_txt_einfuegen(), QStringLiteral("V"));
    neu(edit, QStringLiteral("EditClear"), allgemeine_text_definitionen::k_txt_loeschen(), {});
    trenner(edit, QStringLiteral("strich"));
    neu(edit, QStringLiteral("Men_suchen"), MK::K_men_text_finden(), QStringLiteral("F"));
    trenner(edit, QStringLiteral("UntitledMenu5"));
    neu(edit, QStringLiteral("Men_aendern"), MK::k_txt_daten_aendern(), QStringLiteral("L"));
    neu(edit, QStringLiteral("Men_dauer_aend"), MK::k_txt_daueraend(), {});
    neu(edit, QStringLiteral("Men_kontoeingaben_pruefen"), MK::k_txt_ueberpruefe_kontoeingaben(), {});
    trenner(edit, QStringLiteral("UntitledMenu4"));
    neu(edit, QStringLiteral("Men_summendaten_aendern"), MK::k_txt_summendaten_aendern(), {});
    const std::pair<const char*, const char*> standard[] = {
        {"EditUndo", "undo"}, {"EditCut", "cut"}, {"EditCopy", "copy"}, {"EditPaste", "paste"}, {"EditClear", "clear"}};
    for (const auto& [name, methode] : standard) {
        const char* m = methode;
        QObject::connect(eintrag(QString::fromLatin1(name)), &QAction::triggered, besitzer_.get(), [m] { an_fokus(m); });
    }

    QMenu* eingaben = menue(MK::k_txt_eingaben());
    neu(eingaben, QStringLiteral("MenKonto_ein"), MK::k_men_buchen(), QStringLiteral("E"));
    neu(eingaben, QStringLiteral("MenDauer_ein"), MK::k_txt_eingeben_von_dauerauftraegen(), QStringLiteral("T"));
    trenner(eingaben, QStringLiteral("UntitledMenu2"));
    neu(eingaben, QStringLiteral("Menhaushapostein"), MK::k_txt_einrichten_von_haushaltsposten(), QStringLiteral("R"));
    neu(eingaben, QStringLiteral("MenEin_Kpost"), MK::k_txt_einrichten_von_konten(), QStringLiteral("K"));
    trenner(eingaben, QStringLiteral("UntitledMenu1"));
    neu(eingaben, QStringLiteral("Mein_ein_plan"), MK::k_txt_eingeben_von_planungssummen(), {});
    neu(eingaben, QStringLiteral("MenImportFormate"), MK::k_txt_Im_exportformate_eingeben(), {});
    neu(eingaben, QStringLiteral("menwaehrungseingabe"), waehrungstexte::k_txt_waehrungseingabe(), {});
    neu(eingaben, QStringLiteral("Men_depoteingabe"), MK::k_txt_eingabe_von_depotdaten(), {});
    neu(eingaben, QStringLiteral("Men_aktiendaten"), MK::k_txt_aktiendaten_eingeben(), {});

    QMenu* auflistung = menue(MK::k_txt_auflistung());
    neu(auflistung, QStringLiteral("Men_Aufli_haus"), MK::k_txt_haushaltsdaten(), QStringLiteral("A"));
    neu(auflistung, QStringLiteral("Men_aufli_konto"), MK::k_txt_kontodaten(), QStringLiteral("O"));
    neu(auflistung, QStringLiteral("Men_aufli_dauer"), MK::k_txt_dauerauftraege(), QStringLiteral("G"));
    neu(auflistung, QStringLiteral("Men_steuerlistung"), MK::k_txt_steuerbuchungen(), {});

    QMenu* planung = menue(MK::k_txt_planung());
    neu(planung, QStringLiteral("MenPlan_Kont"), MK::k_txt_kontovorschau(), {});
    neu(planung, QStringLiteral("MenPlan_haushalt"), MK::k_txt_auswertung_haushalt(), {});
    neu(planung, QStringLiteral("MenPlan_dauer"), MK::k_txt_men_fixe_kosten_berechnen(), {});
    neu(planung, QStringLiteral("Men_auswertung_interner_daten"), QStringLiteral("Auswertung interner Daten"), {});

    QMenu* fenster = menue(MK::k_txt_fenster());
    neu(fenster, QStringLiteral("MenFen_haushalt"), MK::K_txt_hauptfenster(), QStringLiteral("1"))->setCheckable(true);
    neu(fenster, QStringLiteral("Men_posten_anzeige"), MK::k_txt_postendetail_anzeigen(), QStringLiteral("2"))
        ->setCheckable(true);
    neu(fenster, QStringLiteral("men_rechner"), Info_und_waehrungsrechner_texte::k_txt_rechner(), QStringLiteral("7"));
    neu(fenster, QStringLiteral("Men_waehrungsrechner"), MK::k_txt_men_waehrungsrechner(), QStringLiteral("3"));
    trenner(fenster, QStringLiteral("UntitledMenu0"));
    neu(fenster, QStringLiteral("men_anzeige_art"), Einstellungs_dialog::k_txt_Monats_Jahresist(), QStringLiteral("4"), 0);
    neu(fenster, QStringLiteral("men_anzeige_art"), MK::k_txt_monatsist_monatssoll(), QStringLiteral("5"), 1);
    neu(fenster, QStringLiteral("men_anzeige_art"), MK::k_txt_jahresist_jahressoll(), QStringLiteral("6"), 2);
    for (QAction* a : eintraege_[QStringLiteral("men_anzeige_art")])
        a->setCheckable(true);
    neu(fenster, QStringLiteral("AboutKavelo"), Konstanten_definitionen::k_txt_ueber_kavelo(), {})
        ->setMenuRole(QAction::AboutRole);

    Konstanten_definitionen::anzahl_sub_men_export_items = 0;
    freigaben_setzen();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new Menue_tastenfilter(this, besitzer_.get()));
    // The items follow the window of the focus.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, besitzer_.get(), [this] { freigabe_lauf(); });
}

Menu::~Menu()
{
    for (QMenu* m : menues_)
        delete m;
}

QAction* Menu::neu(QMenu* menue, const QString& name, const QString& text, const QString& kuerzel, int index)
{
    auto* a = new QAction(text, besitzer_.get());
    a->setObjectName(name);
    a->setShortcut(kuerzel_von(kuerzel));
    if (index >= 0)
        a->setData(index);
    a->setEnabled(false);
    menue->addAction(a);
    eintraege_[name].push_back(a);
    QObject::connect(a, &QAction::triggered, besitzer_.get(), [this, name] { ausloesen(name); });
    return a;
}

void Menu::trenner(QMenu* menue, const QString& name)
{
    QAction* a = menue->addSeparator();
    a->setObjectName(name);
}

QAction* Menu::eintrag(const QString& name, int index) const
{
    const auto it = eintraege_.find(name);
    if (it == eintraege_.end() || it->second.empty())
        return nullptr;
    if (index < 0)
        return it->second.front();
    return index < static_cast<int>(it->second.size()) ? it->second[static_cast<std::size_t>(index)] : nullptr;
}

QMenu* Menu::untermenue(const QString& name) const
{
    const auto it = untermenues_.find(name);
    return it == untermenues_.end() ? nullptr : it->second;
}

QMenuBar* Menu::menueleiste(QWidget* fenster)
{
    auto* leiste = new QMenuBar(fenster);
    for (QMenu* m : menues_)
        leiste->addMenu(m);
    std::erase_if(leisten_, [](const QPointer<QMenuBar>& l) { return l.isNull(); });
    leisten_.push_back(leiste);
    return leiste;
}

QWidget* Menu::zielfenster() const
{
    if (ziel_)
        return ziel_;
    if (QWidget* vorne = QApplication::activeWindow())
        return vorne;
    return ersatz_;
}

void Menu::ziel_spaeter_loesen()
{
    // The command runs after the menu has closed or the key was looked up: later, not at once.
    QTimer::singleShot(0, besitzer_.get(), [this] {
        if (!QApplication::activePopupWidget())
            ziel_ = nullptr;
    });
}

void Menu::fenster_eintrag(QWidget* fenster, const QString& name, int index, std::function<void()> handler)
{
    if (QAction* a = eintrag(name, index))
        QObject::connect(a, &QAction::triggered, fenster, [this, fenster, h = std::move(handler)] {
            if (zielt_auf(fenster))
                h();
        });
}

void Menu::fenster_export(QWidget* fenster, std::function<void(int)> handler)
{
    if (QMenu* ex = untermenue(QStringLiteral("MenDatenExport")))
        QObject::connect(ex, &QMenu::triggered, fenster, [this, fenster, h = std::move(handler)](QAction* a) {
            if (a->objectName() == QLatin1String("sub_men_export") && zielt_auf(fenster))
                h(a->data().toInt());
        });
}

void Menu::fenster_freigabe(QWidget* fenster, std::function<void()> f)
{
    std::erase_if(fenster_freigaben_, [](const auto& e) { return e.first.isNull(); });
    fenster_freigaben_.emplace_back(fenster, std::move(f));
}

void Menu::fenster_abmelden(const QWidget* fenster)
{
    std::erase_if(fenster_freigaben_, [fenster](const auto& e) { return e.first.isNull() || e.first == fenster; });
    if (ziel_ == fenster)
        ziel_ = nullptr;
}

void Menu::freigabe_lauf()
{
    freigaben_setzen();
    for (const char* name : k_fenster_eintraege)
        for (QAction* a : eintraege_[QString::fromLatin1(name)])
            a->setEnabled(false);
    if (!menue_freigabe::freigaben())
        return;
    QWidget* ziel = zielfenster();
    // A window that is going is asked nothing.
    if (!ziel || Fenster_schale::im_abbau(ziel))
        return;
    for (std::size_t i = 0; i < fenster_freigaben_.size(); ++i)
        if (fenster_freigaben_[i].first == ziel) {
            const auto f = fenster_freigaben_[i].second;
            f();
            return;
        }
}

void Menu::binden(const QString& name, std::function<void()> handler, std::function<bool()> verfuegbar)
{
    handler_[name] = std::move(handler);
    if (verfuegbar)
        verfuegbar_[name] = std::move(verfuegbar);
}

bool Menu::gebunden(const QString& name) const
{
    if (!handler_.count(name))
        return false;
    const auto v = verfuegbar_.find(name);
    return v == verfuegbar_.end() || v->second();
}

void Menu::freigaben_setzen()
{
    const auto werte = menue_freigabe::freigaben();
    if (!werte) {
        for (const QString& name : menue_freigabe::eintraege())
            if (QAction* a = eintrag(name))
                a->setEnabled(false);
        return;
    }
    for (const auto& [name, frei] : *werte) {
        if (QAction* a = eintrag(name))
            a->setEnabled(frei && gebunden(name));
    }
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        eintrag(QString::fromLatin1(name))->setEnabled(true);
}

void Menu::ausloesen(const QString& name)
{
    const auto it = handler_.find(name);
    if (it == handler_.end())
        return;
    // A shortcut may come without a menu opening: the item's guard is asked again.
    freigaben_setzen();
    QAction* a = eintrag(name);
    if (a && a->isEnabled())
        it->second();
}

void Menu::export_eintraege_setzen(const QStringList& formate)
{
    QMenu* m = untermenue(QStringLiteral("MenDatenExport"));
    auto& liste = eintraege_[QStringLiteral("sub_men_export")];
    while (liste.size() > 1) {
        m->removeAction(liste.back());
        delete liste.back();
        liste.pop_back();
    }
    for (const QString& f : formate) {
        auto* a = neu(m, QStringLiteral("sub_men_export"), f.section(QLatin1Char('\t'), 0, 0), {},
                      static_cast<int>(liste.size()));
        a->setProperty("grundtext", a->text());
        a->setVisible(true);
        a->setEnabled(true);
    }
    liste.front()->setText(ImportZuordnung_texte::k_txt_freies_format());
    liste.front()->setProperty("grundtext", liste.front()->text());
    Konstanten_definitionen::anzahl_sub_men_export_items = static_cast<int>(liste.size()) - 1;
}

void Menu::export_eintraege_mindestens(int n)
{
    QMenu* m = untermenue(QStringLiteral("MenDatenExport"));
    auto& liste = eintraege_[QStringLiteral("sub_men_export")];
    while (static_cast<int>(liste.size()) < n)
        neu(m, QStringLiteral("sub_men_export"), QString(), {}, static_cast<int>(liste.size()))->setVisible(false);
}

void Menu::export_eintraege_zuruecksetzen()
{
    const auto& liste = eintraege_[QStringLiteral("sub_men_export")];
    for (std::size_t i = 0; i < liste.size(); ++i) {
        liste[i]->setText(liste[i]->property("grundtext").toString());
        liste[i]->setVisible(static_cast<int>(i) <= Konstanten_definitionen::anzahl_sub_men_export_items);
    }
}
