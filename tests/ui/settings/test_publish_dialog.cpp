// The Publish dialog on its own, driven with the mouse and the keys: which targets OK takes, the
// labels, mnemonics and Tab order a keyboard and a screen reader rely on, and the folder dialog.

#include "window_fixture.h"

#include "platform/translations.h"
#include "ui/publishing/publish_dialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <memory>

using namespace dutyloop;
using namespace dutyloop::testing;

namespace {

using Kind = PublishTarget::Kind;

// A platform whose folder dialog answers `answer` and keeps the folder it opened on.
struct FakeFolderDialog {
    QString answer;
    std::shared_ptr<QStringList> openedOn = std::make_shared<QStringList>();
    Platform platform() const {
        Platform platform = FixedPlatform(QDate(2027, 3, 10), QLocale::c(), QString());
        platform.documentsFolder = QStringLiteral("/home/crew/Documents");
        platform.chooseFolder = [answer = answer, openedOn = openedOn](QWidget*, const QString&,
                                                                       const QString& folder) {
            openedOn->append(folder);
            return answer;
        };
        return platform;
    }
};

PublishTarget TargetOf(Kind kind, const QString& folder = QString(),
                       const QString& url = QString()) {
    PublishTarget target;
    target.kind = kind;
    target.folder = folder;
    target.url = url;
    return target;
}

QPushButton* OkButton(const PublishDialog& dialog) {
    return Find<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Shown and active, so that Tab, the mnemonics and the focus behave as on a desktop.
void ShowActive(PublishDialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The keys go where the system's focus is, which can follow a moment after.
    QTRY_COMPARE(QGuiApplication::focusWindow(), dialog.windowHandle());
}

QString FocusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The mnemonic letter of a caption, lower case; none where it has no "&".
QChar Mnemonic(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

} // namespace

class TestPublishDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // No secret store: the dialog's question to it is answered at once, and the machine's
        // own store is never touched.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dutyloop-test-bus");
    }

    void opensOnTheTarget_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("checked");
        QTest::newRow("nowhere") << int(Kind::None) << "notPublishedButton";
        QTest::newRow("a calendar") << int(Kind::CalDav) << "calendarButton";
        QTest::newRow("a folder") << int(Kind::Folder) << "folderButton";
    }
    void opensOnTheTarget() {
        QFETCH(int, kind);
        QFETCH(QString, checked);
        const PublishTarget target{
            static_cast<Kind>(kind), "https://dav.example/kim/duty/", "kim", "/srv/duty", 7,
            QByteArray(64, 'a')};
        PublishDialog dialog(target, "secret", FakeFolderDialog{}.platform(), nullptr);
        QVERIFY(Find<QRadioButton>(&dialog, qPrintable(checked))->isChecked());
        QCOMPARE(Find<QLineEdit>(&dialog, "urlEdit")->text(), target.url);
        QCOMPARE(Find<QLineEdit>(&dialog, "userEdit")->text(), target.user);
        QCOMPARE(Find<QLineEdit>(&dialog, "passwordEdit")->text(), QStringLiteral("secret"));
        QCOMPARE(Find<QLineEdit>(&dialog, "passwordEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(Find<QLineEdit>(&dialog, "folderEdit")->text(), target.folder);
        QCOMPARE(Find<QSpinBox>(&dialog, "monthsBox")->value(), 7);
        // Only the chosen target's fields take input; the months wherever something is published.
        QCOMPARE(Find<QLineEdit>(&dialog, "urlEdit")->isEnabled(), kind == int(Kind::CalDav));
        QCOMPARE(Find<QLineEdit>(&dialog, "passwordEdit")->isEnabled(), kind == int(Kind::CalDav));
        QCOMPARE(Find<QLineEdit>(&dialog, "folderEdit")->isEnabled(), kind == int(Kind::Folder));
        QCOMPARE(Find<QSpinBox>(&dialog, "monthsBox")->isEnabled(), kind != int(Kind::None));
        // Unchanged, the dialog gives back what it was given.
        QCOMPARE(dialog.choice().target, target);
    }

    // What is typed decides whether OK can be pressed, and the line above it says why not.
    void okTakesUsableTargetsOnly_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("saved"); // the URL or folder the choice holds
        const QString badUrl = QStringLiteral("The URL must start with https:// or http:// and "
                                              "name a server, with no password in it.");
        const QString badFolder =
            QStringLiteral("Enter the folder's whole path, starting with / or ~.");
        QTest::newRow("nowhere needs nothing") << "notPublishedButton"
                                               << "" << true << ""
                                               << "";
        QTest::newRow("a calendar without a URL") << "calendarButton"
                                                  << "" << false << "Enter the calendar's URL."
                                                  << "";
        QTest::newRow("a URL without its scheme")
            << "calendarButton"
            << "dav.example/kim/duty/" << false << badUrl << "";
        QTest::newRow("an ftp URL") << "calendarButton"
                                    << "ftp://dav.example/duty/" << false << badUrl << "";
        QTest::newRow("a URL with a password in it")
            << "calendarButton"
            << "https://kim:secret@dav.example/duty/" << false << badUrl << "";
        QTest::newRow("an https URL") << "calendarButton"
                                      << " https://dav.example/kim/duty/ " << true << ""
                                      << "https://dav.example/kim/duty/";
        QTest::newRow("http on this machine with a port")
            << "calendarButton"
            << "http://127.0.0.1:5232/kim/duty/" << true << ""
            << "http://127.0.0.1:5232/kim/duty/";
        QTest::newRow("a folder not chosen") << "folderButton"
                                             << "" << false << "Choose the folder."
                                             << "";
        QTest::newRow("a relative folder") << "folderButton"
                                           << "duty/vdir" << false << badFolder << "";
        QTest::newRow("a whole path") << "folderButton"
                                      << "/srv/duty//vdir/" << true << ""
                                      << "/srv/duty/vdir";
        QTest::newRow("a path in the home folder")
            << "folderButton"
            << "~/duty" << true << "" << QDir::homePath() + "/duty";
    }
    void okTakesUsableTargetsOnly() {
        QFETCH(QString, choice);
        QFETCH(QString, typed);
        QFETCH(bool, okEnabled);
        QFETCH(QString, problem);
        QFETCH(QString, saved);
        PublishDialog dialog(PublishTarget(), QString(), FakeFolderDialog{}.platform(), nullptr);
        ShowActive(dialog);
        auto* button = Find<QRadioButton>(&dialog, qPrintable(choice));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QVERIFY(button->isChecked());
        auto* field = Find<QLineEdit>(&dialog, choice == "folderButton" ? "folderEdit" : "urlEdit");
        QTest::keyClicks(field, typed);
        QCOMPARE(OkButton(dialog)->isEnabled(), okEnabled);
        QCOMPARE(Find<QLabel>(&dialog, "publishProblem")->text(), problem);
        // A screen reader hears the problem on the field it is about.
        if (choice != "notPublishedButton")
            QCOMPARE(field->accessibleDescription(), problem);
        if (!okEnabled)
            return;
        const PublishTarget target = dialog.choice().target;
        QCOMPARE(target.kind, choice == "folderButton"     ? Kind::Folder
                              : choice == "calendarButton" ? Kind::CalDav
                                                           : Kind::None);
        QCOMPARE(choice == "folderButton" ? target.folder : target.url, saved);
    }

    // Every field is named by a label with a mnemonic, and every choice and button of the
    // dialog's own has one; no two alike, in each language, also with Qt's OK and Cancel.
    void mnemonicsAreDistinct_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    }
    void mnemonicsAreDistinct() {
        QFETCH(QLocale, locale);
        const Translations translations(locale);
        const PublishDialog dialog(TargetOf(Kind::CalDav), QString(), FakeFolderDialog{}.platform(),
                                   nullptr);
        const auto* box = Find<QDialogButtonBox>(&dialog, "buttonBox");
        QStringList ours; // the dialog's own captions, each with its letter
        QStringList qts;  // OK and Cancel, as Qt words them in the language
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            (box->isAncestorOf(button) ? qts : ours).append(button->text());
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy())
                ours.append(label->text());
        }
        QCOMPARE(ours.size(), 1 + 3 + 5); // Browse; three choices; five fields
        QSet<QChar> taken;
        for (const QString& caption : ours + qts) {
            const QChar key = Mnemonic(caption);
            if (key.isNull() && qts.contains(caption))
                continue;
            QVERIFY2(!key.isNull() && !taken.contains(key), qPrintable(caption));
            taken.insert(key);
        }
    }

    // Reached with Alt and their letters; every control is named for a screen reader.
    void controlsAreReachedAndNamed() {
        PublishDialog dialog(TargetOf(Kind::CalDav), QString(), FakeFolderDialog{}.platform(),
                             nullptr);
        ShowActive(dialog);
        // The months, and then the folder's field, reached with Alt and their letters; the
        // folder's choice first, since a field that takes no input takes no focus.
        QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(FocusName(), QStringLiteral("monthsBox"));
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        // A button's mnemonic clicks it as the eye can follow, a moment later.
        QTRY_VERIFY(Find<QRadioButton>(&dialog, "folderButton")->isChecked());
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(FocusName(), QStringLiteral("folderEdit"));

        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() ||
                control->inherits("QDialogButtonBox") || !control->parentWidget()->isVisible())
                continue;
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            if (!spoken || spoken->role() == QAccessible::Client)
                continue;
            QVERIFY2(!spoken->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QLineEdit>(&dialog, "urlEdit"))
                     ->text(QAccessible::Name),
                 QStringLiteral("URL:"));
        QCOMPARE(Find<QPushButton>(&dialog, "browseButton")->accessibleName(),
                 QStringLiteral("Choose the folder"));
    }

    // Tab goes down the dialog as it reads, past the fields of the target not chosen.
    void tabGoesDownTheDialog_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("a calendar")
            << int(Kind::CalDav)
            << QStringList{"urlEdit", "userEdit", "passwordEdit", "monthsBox", "", ""};
        QTest::newRow("a folder") << int(Kind::Folder)
                                  << QStringList{"folderEdit", "browseButton", "monthsBox", "", ""};
    }
    void tabGoesDownTheDialog() {
        QFETCH(int, kind);
        QFETCH(QStringList, stops);
        PublishDialog dialog(
            TargetOf(static_cast<Kind>(kind), "/srv/duty", "https://dav.example/duty/"), QString(),
            FakeFolderDialog{}.platform(), nullptr);
        ShowActive(dialog);
        // The choice of target first: the one chosen holds the focus within the group.
        QVERIFY(QApplication::focusWidget()->inherits("QRadioButton"));
        QStringList reached;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(FocusName());
        }
        // OK and Cancel have no names of their own; they close the round.
        const auto* buttons = Find<QDialogButtonBox>(&dialog, "buttonBox");
        QVERIFY(buttons->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(reached, stops);
    }

    void browseOpensTheFolderDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("openedOn");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing typed: the documents folder") << ""
                                                             << "/srv/duty"
                                                             << "/home/crew/Documents"
                                                             << "/srv/duty";
        QTest::newRow("a folder typed: that one") << "/srv/old"
                                                  << "/srv/new"
                                                  << "/srv/old"
                                                  << "/srv/new";
        QTest::newRow("cancelled: as it was") << "/srv/old"
                                              << ""
                                              << "/srv/old"
                                              << "/srv/old";
    }
    void browseOpensTheFolderDialog() {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, openedOn);
        QFETCH(QString, shown);
        const FakeFolderDialog folders{answer};
        PublishDialog dialog(TargetOf(Kind::Folder), QString(), folders.platform(), nullptr);
        ShowActive(dialog);
        QTest::keyClicks(Find<QLineEdit>(&dialog, "folderEdit"), typed);
        Click(Find<QPushButton>(&dialog, "browseButton"));
        QCOMPARE(*folders.openedOn, QStringList{openedOn});
        QCOMPARE(Find<QLineEdit>(&dialog, "folderEdit")->text(), shown);
    }

    // The certificate accepted for a server goes with its URL.
    void anotherUrlDropsTheAcceptedCertificate() {
        const QByteArray fingerprint(64, 'a');
        PublishTarget target = TargetOf(Kind::CalDav);
        target.url = QStringLiteral("https://dav.example/duty/");
        target.user = QStringLiteral("kim");
        target.certificate = fingerprint;
        PublishDialog dialog(target, QString(), FakeFolderDialog{}.platform(), nullptr);
        ShowActive(dialog);
        QTest::keyClicks(Find<QLineEdit>(&dialog, "userEdit"), "a");
        QCOMPARE(dialog.choice().target.certificate, fingerprint);
        QTest::keyClicks(Find<QLineEdit>(&dialog, "urlEdit"), "other/");
        QCOMPARE(dialog.choice().target.url, QStringLiteral("https://dav.example/duty/other/"));
        QVERIFY(dialog.choice().target.certificate.isEmpty());
    }

    // OK on a plain http address of another computer asks before the password goes there:
    // Cancel leaves the dialog open and nothing allowed; "Send Unencrypted" closes it with the
    // address allowed. Over https, or where an allowance is kept, OK asks nothing.
    void okAsksBeforeThePasswordTravelsInClear_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kept");    // the allowance the target opens with
        QTest::addColumn<QString>("answers"); // the buttons pressed on the questions, in turn
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("allowed");
        QTest::newRow("http, Cancel") << "http://dav.example/duty/"
                                      << ""
                                      << "Cancel" << false << "";
        QTest::newRow("http, Cancel, then allowed")
            << "http://dav.example/duty/"
            << ""
            << "Cancel,Send Unencrypted" << true << "http://dav.example:80";
        QTest::newRow("http, allowed before") << "http://dav.example/duty/"
                                              << "http://dav.example:80"
                                              << "" << true << "http://dav.example:80";
        QTest::newRow("http, allowed for another port")
            << "http://dav.example:8080/duty/"
            << "http://dav.example:80"
            << "Send Unencrypted" << true << "http://dav.example:8080";
        QTest::newRow("https") << "https://dav.example/duty/"
                               << ""
                               << "" << true << "";
    }
    void okAsksBeforeThePasswordTravelsInClear() {
        QFETCH(QString, url);
        QFETCH(QString, kept);
        QFETCH(QString, answers);
        QFETCH(bool, accepted);
        QFETCH(QString, allowed);
        PublishTarget target = TargetOf(Kind::CalDav, QString(), url);
        target.user = QStringLiteral("kim");
        target.unencrypted = kept;
        PublishDialog dialog(target, QStringLiteral("secret"), FakeFolderDialog{}.platform(),
                             nullptr);
        ShowActive(dialog);
        const QStringList presses = answers.isEmpty() ? QStringList() : answers.split(u',');
        QStringList questions;
        for (const QString& press : presses) {
            // The question is modal: it is answered from the event loop it runs.
            QTimer::singleShot(0, &dialog, [&questions, press] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                questions.append(box->text());
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text().remove(u'&') == press)
                        return Click(button);
                }
                QFAIL("no such button");
            });
            Click(OkButton(dialog));
        }
        if (presses.isEmpty())
            Click(OkButton(dialog));
        QCOMPARE(questions.size(), presses.size());
        for (const QString& question : std::as_const(questions))
            QVERIFY(question.startsWith(url + QStringLiteral(" is not encrypted")));
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.choice().target.unencrypted, allowed);
    }
};

QTEST_MAIN(TestPublishDialog)
#include "test_publish_dialog.moc"
