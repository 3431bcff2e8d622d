#include "platform/settings_location.h"
#include "settings/settings_file.h"

#include "settings/ini_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <string_view>

using namespace dutyloop;
using namespace std::string_view_literals;

Q_DECLARE_METATYPE(dutyloop::Settings)

namespace {
QByteArray Bytes(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray Stored(const QByteArray& text, QByteArrayView section, QByteArrayView key) {
    return IniValue(text, section, key).value_or("<missing>");
}

void CompareSettings(const Settings& actual, const Settings& expected) {
    QCOMPARE(actual.assignment, expected.assignment);
    QCOMPARE(actual.weekStartsOnMonday, expected.weekStartsOnMonday);
    QCOMPARE(actual.colors.work, expected.colors.work);
    QCOMPARE(actual.colors.off, expected.colors.off);
    QCOMPARE(actual.colors.leadTrail, expected.colors.leadTrail);
    QCOMPARE(actual.colors.background, expected.colors.background);
    QCOMPARE(actual.colors.grid, expected.colors.grid);
}

Settings Changed() {
    Settings settings;
    settings.assignment = QStringLiteral("7 SSM");
    settings.weekStartsOnMonday = true;
    settings.colors = {0xFFFF0000, 0xFF00FF00, 0xFF000080, 0xFF123456, 0x00000000};
    return settings;
}
} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void noFileGivesDefaults() {
        const Settings settings = SettingsFromText(QByteArray());
        QCOMPARE(settings.assignment, QStringLiteral("Tornvale"));
        QCOMPARE(settings.weekStartsOnMonday, false);
        QCOMPARE(settings.colors.work, 0xFF0000FFu);
        QCOMPARE(settings.colors.off, 0xFF696969u);
        QCOMPARE(settings.colors.leadTrail, 0xFFC0C0C0u);
        QCOMPARE(settings.colors.background, 0xFFFFFFFFu);
        QCOMPARE(settings.colors.grid, 0xFF000000u);
    }

    void readsAssignment_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("assignment");
        QTest::newRow("absent") << QByteArray("[Config]\nWeekStartsOnMonday=1\n") << "Tornvale";
        QTest::newRow("empty") << QByteArray("[Config]\nWorkAssign=\n") << "Tornvale";
        QTest::newRow("only blanks") << QByteArray("[Config]\nWorkAssign=  \n") << "Tornvale";
        QTest::newRow("a crew") << QByteArray("[Config]\nWorkAssign=3 TWT\n") << "3 TWT";
        QTest::newRow("lower-case [config] and workassign")
            << QByteArray("[config]\nworkassign=5 TFS\n") << "5 TFS";
        QTest::newRow("text not in the list, taken unchanged")
            << QByteArray("[Config]\nWorkAssign=  night  shift \n") << "night  shift";
        QTest::newRow("UTF-8 decoded") << QByteArray("[Config]\nWorkAssign=\xC3\x86r\xC3\xB8\n")
                                       << QString::fromUtf16(u"\u00C6r\u00F8");
        QTest::newRow("in another section: not read")
            << QByteArray("[Colors]\nWorkAssign=3 TWT\n") << "Tornvale";
    }
    void readsAssignment() {
        QFETCH(QByteArray, text);
        QFETCH(QString, assignment);
        QCOMPARE(SettingsFromText(text).assignment, assignment);
    }

    void readsWeekStart_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("monday");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("-1") << QByteArray("-1") << true;
        QTest::newRow("0x10") << QByteArray("0x10") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("yes") << QByteArray("yes") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void readsWeekStart() {
        QFETCH(QByteArray, value);
        QFETCH(bool, monday);
        QCOMPARE(
            SettingsFromText("[Config]\r\nWeekStartsOnMonday=" + value + "\r\n").weekStartsOnMonday,
            monday);
    }

    // A file that does not say takes the week start of the user's locale; one that does keeps it.
    void weekStartWhereTheFileIsSilent_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("localeMondayFirst");
        QTest::addColumn<bool>("monday");
        QTest::newRow("no file, a Monday locale") << QByteArray() << true << true;
        QTest::newRow("no file, a Sunday locale") << QByteArray() << false << false;
        QTest::newRow("no key, a Monday locale")
            << QByteArray("[Config]\nWorkAssign=5 TFS\n") << true << true;
        QTest::newRow("an empty value, a Monday locale")
            << QByteArray("[Config]\nWeekStartsOnMonday=\n") << true << true;
        QTest::newRow("Sunday stored, a Monday locale")
            << QByteArray("[Config]\nWeekStartsOnMonday=0\n") << true << false;
        QTest::newRow("Monday stored, a Sunday locale")
            << QByteArray("[Config]\nWeekStartsOnMonday=1\n") << false << true;
    }
    void weekStartWhereTheFileIsSilent() {
        QFETCH(QByteArray, text);
        QFETCH(bool, localeMondayFirst);
        QFETCH(bool, monday);
        QCOMPARE(SettingsFromText(text, localeMondayFirst).weekStartsOnMonday, monday);
    }

    void readsColors_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<uint>("work");
        QTest::addColumn<uint>("off");
        QTest::addColumn<uint>("leadTrail");
        QTest::addColumn<uint>("background");
        QTest::addColumn<uint>("grid");
        QTest::newRow("each key sets its own colour")
            << QByteArray("[Colors]\nLPlt=Red\nKPlt=Lime\nLdTr=Navy\nBkGr=Teal\nGridColor=Olive\n")
            << 0xFFFF0000u << 0xFF00FF00u << 0xFF000080u << 0xFF008080u << 0xFF808000u;
        QTest::newRow("lower-case section and keys")
            << QByteArray("[colors]\nlplt=Red\n") << 0xFFFF0000u << 0xFF696969u << 0xFFC0C0C0u
            << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("Cyan") << QByteArray("[Colors]\nLPlt=Cyan\n") << 0xFF00FFFFu << 0xFF696969u
                              << 0xFFC0C0C0u << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("#0000FF has no alpha")
            << QByteArray("[Colors]\nLPlt=#0000FF\n") << 0x000000FFu << 0xFF696969u << 0xFFC0C0C0u
            << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("empty value takes the default")
            << QByteArray("[Colors]\nLPlt=\nKPlt=\n") << 0xFF0000FFu << 0xFF696969u << 0xFFC0C0C0u
            << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("unknown name takes the default")
            << QByteArray("[Colors]\nKPlt=Rebeccapurple\nLPlt=Red\n") << 0xFFFF0000u << 0xFF696969u
            << 0xFFC0C0C0u << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("bad hex digits take the default")
            << QByteArray("[Colors]\nLdTr=#GG0000FF\n") << 0xFF0000FFu << 0xFF696969u << 0xFFC0C0C0u
            << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("each unconvertible colour takes its own default")
            << QByteArray("[Colors]\nLPlt=x\nKPlt=x\nLdTr=x\nBkGr=x\nGridColor=x\n") << 0xFF0000FFu
            << 0xFF696969u << 0xFFC0C0C0u << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("colour keys in another section are not read")
            << QByteArray("[Config]\nLPlt=Red\n") << 0xFF0000FFu << 0xFF696969u << 0xFFC0C0C0u
            << 0xFFFFFFFFu << 0xFF000000u;
    }
    void readsColors() {
        QFETCH(QByteArray, text);
        QFETCH(uint, work);
        QFETCH(uint, off);
        QFETCH(uint, leadTrail);
        QFETCH(uint, background);
        QFETCH(uint, grid);
        const ColorSettings colors = SettingsFromText(text).colors;
        QCOMPARE(colors.work, work);
        QCOMPARE(colors.off, off);
        QCOMPARE(colors.leadTrail, leadTrail);
        QCOMPARE(colors.background, background);
        QCOMPARE(colors.grid, grid);
    }

    void defaultsIntoAnEmptyFile() {
        QCOMPARE(TextWithSettings(QByteArray(), Settings{}),
                 QByteArray("[Config]\nWorkAssign=Tornvale\nWeekStartsOnMonday=0\n"
                            "[Colors]\nKPlt=Dimgray\nLPlt=Blue\nLdTr=Silver\nBkGr=White\n"
                            "GridColor=Black\n"));
    }

    void savesColorNames_data() {
        QTest::addColumn<uint>("color");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Cyan saves as Aqua, the first name of the colour")
            << 0xFF00FFFFu << QByteArray("Aqua");
        QTest::newRow("#FFFFFFF0 saves as Ivory") << 0xFFFFFFF0u << QByteArray("Ivory");
        QTest::newRow("an unnamed colour saves as its number")
            << 0xFF123456u << QByteArray("#FF123456");
    }
    void savesColorNames() {
        QFETCH(uint, color);
        QFETCH(QByteArray, name);
        Settings settings;
        settings.colors.leadTrail = color;
        QCOMPARE(Stored(TextWithSettings(QByteArray(), settings), "Colors", "LdTr"), name);
    }

    void savesFlag() {
        Settings settings;
        settings.weekStartsOnMonday = true;
        QCOMPARE(Stored(TextWithSettings(QByteArray(), settings), "Config", "WeekStartsOnMonday"),
                 QByteArray("1"));
    }

    // A hand-edited file: the settings' lines change in place, one missing key joins its
    // section, and every other byte stays.
    void readsDutyHours_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QTime>("start"); // null: all day
        QTest::addColumn<QTime>("end");
        QTest::newRow("24 hours from 07:00")
            << QByteArray("07:00-07:00") << QTime(7, 0) << QTime(7, 0);
        QTest::newRow("a night") << QByteArray("19:00-07:00") << QTime(19, 0) << QTime(7, 0);
        QTest::newRow("blanks around")
            << QByteArray(" 06:30 - 18:45 ") << QTime(6, 30) << QTime(18, 45);
        QTest::newRow("an hour past the day") << QByteArray("25:99-07:00") << QTime() << QTime();
        QTest::newRow("a negative number") << QByteArray("-1") << QTime() << QTime();
        QTest::newRow("999 hours") << QByteArray("999") << QTime() << QTime();
        QTest::newRow("a start alone") << QByteArray("07:00") << QTime() << QTime();
        QTest::newRow("one digit for the hour") << QByteArray("7:00-19:00") << QTime() << QTime();
        QTest::newRow("empty") << QByteArray() << QTime() << QTime();
    }
    void readsDutyHours() {
        QFETCH(QByteArray, value);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        const Settings settings = SettingsFromText("[Duty Hours]\n5 TFS=" + value + "\n");
        if (!start.isValid()) {
            QVERIFY(settings.dutyHours.empty());
            return;
        }
        QCOMPARE(settings.dutyHours.size(), std::size_t(1));
        const DutyHours hours = settings.dutyHours.at(QStringLiteral("5 TFS"));
        QCOMPARE(hours.start, start);
        QCOMPARE(hours.end, end);
    }

    // Save writes each crew's hours; a crew set back to all day loses its line, a line Save
    // cannot read stays as it was, and a file without hours gets no section.
    void savesDutyHours() {
        const QByteArray before = "[Duty Hours]\n1 SMT=07:00-07:00\n2 MTW=soon\n";
        Settings settings = SettingsFromText(before);
        QCOMPARE(settings.dutyHours.size(), std::size_t(1));
        settings.dutyHours.erase(QStringLiteral("1 SMT"));
        settings.dutyHours[QStringLiteral("5 TFS")] = {QTime(19, 0), QTime(7, 0)};
        const QByteArray saved = TextWithSettings(before, settings);
        QVERIFY2(saved.startsWith("[Duty Hours]\n2 MTW=soon\n5 TFS=19:00-07:00\n"),
                 saved.constData());
        QVERIFY(!TextWithSettings("[Config]\n", Settings()).contains("Duty Hours"));
    }

    // The reminder: each kind read; a hostile value reminds of nothing.
    void readsReminder_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("kind"); // a Reminder::Kind
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QTime>("evening");
        const int before = int(Reminder::Kind::Before);
        const int none = int(Reminder::Kind::None);
        QTest::newRow("15 minutes") << QByteArray("15") << before << 15 << QTime();
        QTest::newRow("an hour") << QByteArray("60") << before << 60 << QTime();
        QTest::newRow("two hours, blanks around")
            << QByteArray(" 120 ") << before << 120 << QTime();
        QTest::newRow("the evening before")
            << QByteArray("19:30") << int(Reminder::Kind::EveningBefore) << 0 << QTime(19, 30);
        QTest::newRow("minutes not offered") << QByteArray("30") << none << 0 << QTime();
        QTest::newRow("negative") << QByteArray("-15") << none << 0 << QTime();
        QTest::newRow("an hour past the day") << QByteArray("25:99") << none << 0 << QTime();
        QTest::newRow("999 hours") << QByteArray("59940") << none << 0 << QTime();
        QTest::newRow("a word") << QByteArray("evening") << none << 0 << QTime();
        QTest::newRow("empty") << QByteArray() << none << 0 << QTime();
    }
    void readsReminder() {
        QFETCH(QByteArray, value);
        QFETCH(int, kind);
        QFETCH(int, minutes);
        QFETCH(QTime, evening);
        const Reminder reminder = SettingsFromText("[Reminder]\nRemind=" + value + "\n").reminder;
        QCOMPARE(int(reminder.kind), kind);
        QCOMPARE(reminder.minutesBefore, minutes);
        QCOMPARE(reminder.eveningAt, evening);
    }

    // Save writes the reminder beside a foreign key; set back to none it loses its line, a
    // value Save cannot read stays, and a file without one gets no section.
    void savesReminder_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("remind"); // as the user sets it; empty for none
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("an hour, beside a foreign key")
            << QByteArray("[Reminder]\nSound=bell\n") << QByteArray("60")
            << QByteArray("[Reminder]\nSound=bell\nRemind=60\n");
        QTest::newRow("the evening before replaces minutes")
            << QByteArray("[Reminder]\nRemind=15\n") << QByteArray("20:00")
            << QByteArray("[Reminder]\nRemind=20:00\n");
        QTest::newRow("set back to none") << QByteArray("[Reminder]\nRemind=15\nSound=bell\n")
                                          << QByteArray() << QByteArray("[Reminder]\nSound=bell\n");
        QTest::newRow("a value Save cannot read, left as none")
            << QByteArray("[Reminder]\nRemind=soon\n") << QByteArray()
            << QByteArray("[Reminder]\nRemind=soon\n");
        QTest::newRow("none in a file without the section")
            << QByteArray("[Config]\n") << QByteArray() << QByteArray("[Config]\n");
    }
    void savesReminder() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, remind);
        QFETCH(QByteArray, after);
        Settings settings = SettingsFromText(before);
        settings.reminder = ReminderFromText(remind).value_or(Reminder());
        const QByteArray saved = TextWithSettings(before, settings);
        const qsizetype at = saved.indexOf("[Reminder]");
        QCOMPARE(at < 0 ? saved.first(0) : saved.sliced(at, after.size()),
                 after.startsWith("[Reminder]") ? after : QByteArray());
    }

    // The holidays' section: read, written back, and never added for a user who marks none.
    void holidaySection_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("region"); // a HolidayRegion
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("after"); // the text saved with those settings
        // A file as Save writes it before holidays were marked.
        const QByteArray config = "[Config]\r\nWorkAssign=5 TFS\r\nWeekStartsOnMonday=0\r\n"
                                  "[Colors]\r\nKPlt=Dimgray\r\nLPlt=Blue\r\nLdTr=Silver\r\n"
                                  "BkGr=White\r\nGridColor=Black\r\n";
        const auto none = int(HolidayRegion::None);
        QTest::newRow("an older file: none, and nothing added")
            << config << none << QString() << config;
        QTest::newRow("a state of Germany") << config << int(HolidayRegion::Bavaria) << QString()
                                            << config + "[Holidays]\r\nRegion=DE-BY\r\n";
        QTest::newRow("a region in any case, kept as written")
            << config + "[Holidays]\r\nRegion=fr-am\r\n"
            << int(HolidayRegion::AlsaceMoselle) << QString()
            << config + "[Holidays]\r\nRegion=FR-AM\r\n";
        QTest::newRow("from a file")
            << config << none << "/home/crew/holidays.ics"
            << config + "[Holidays]\r\nRegion=file\r\nFile=/home/crew/holidays.ics\r\n";
        QTest::newRow("an unknown region reads as none, a foreign key stays")
            << config + "[Holidays]\r\nRegion=XX\r\nShade=1\r\n"
            << none << QString() << config + "[Holidays]\r\nShade=1\r\n";
    }
    void holidaySection() {
        QFETCH(QByteArray, before);
        QFETCH(int, region);
        QFETCH(QString, file);
        QFETCH(QByteArray, after);
        const Settings read = SettingsFromText(before);
        Settings edited = read;
        edited.holidayRegion = static_cast<HolidayRegion>(region);
        edited.holidayFile = file;
        const QByteArray saved = TextWithSettings(before, edited);
        QCOMPARE(saved, after);
        const Settings back = SettingsFromText(saved);
        QCOMPARE(int(back.holidayRegion), region);
        QCOMPARE(back.holidayFile, file);
    }

    // The publishing target: each value read, a hostile one at its default.
    void readsPublishTarget_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("kind"); // a PublishTarget::Kind
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("months");
        QTest::addColumn<QByteArray>("certificate");
        const int none = int(PublishTarget::Kind::None);
        const int caldav = int(PublishTarget::Kind::CalDav);
        const int folder = int(PublishTarget::Kind::Folder);
        const QByteArray print = "aa00bb11cc22dd33ee44ff5566778899aa00bb11cc22dd33ee44ff5566778899";
        QTest::newRow("no section: nowhere")
            << QByteArray() << none << QString() << QString() << QString() << 12 << QByteArray();
        QTest::newRow("a CalDAV calendar")
            << QByteArray("Target=caldav\nURL=https://dav.example/cal/duty/\nUser=kim\n"
                          "Months=24\nCertificate=" +
                          print + "\n")
            << caldav << "https://dav.example/cal/duty/"
            << "kim" << QString() << 24 << print;
        QTest::newRow("a folder, in any case")
            << QByteArray("target=FOLDER\nfolder=/home/kim/.calendars/duty/\nmonths=1\n") << folder
            << QString() << QString() << "/home/kim/.calendars/duty" << 1 << QByteArray();
        QTest::newRow("an unknown target")
            << QByteArray("Target=ftp\nURL=http://dav.example/\n") << none << "http://dav.example/"
            << QString() << QString() << 12 << QByteArray();
        QTest::newRow("a URL that is no web address")
            << QByteArray("Target=caldav\nURL=file:///etc/passwd\n") << caldav << QString()
            << QString() << QString() << 12 << QByteArray();
        QTest::newRow("a URL without a host")
            << QByteArray("Target=caldav\nURL=https://\n") << caldav << QString() << QString()
            << QString() << 12 << QByteArray();
        QTest::newRow("a password in the URL is not kept")
            << QByteArray("Target=caldav\nURL=https://kim:secret@dav.example/\n") << caldav
            << QString() << QString() << QString() << 12 << QByteArray();
        QTest::newRow("a relative folder")
            << QByteArray("Target=folder\nFolder=calendars/duty\n") << folder << QString()
            << QString() << QString() << 12 << QByteArray();
        QTest::newRow("months 25") << QByteArray("Months=25\n") << none << QString() << QString()
                                   << QString() << 12 << QByteArray();
        QTest::newRow("months 0") << QByteArray("Months=0\n") << none << QString() << QString()
                                  << QString() << 12 << QByteArray();
        QTest::newRow("months -3") << QByteArray("Months=-3\n") << none << QString() << QString()
                                   << QString() << 12 << QByteArray();
        QTest::newRow("months soon") << QByteArray("Months=soon\n") << none << QString()
                                     << QString() << QString() << 12 << QByteArray();
        QTest::newRow("a fingerprint with colons, in capitals")
            << QByteArray("Certificate=AA:00:BB:11:CC:22:DD:33:EE:44:FF:55:66:77:88:99:"
                          "AA:00:BB:11:CC:22:DD:33:EE:44:FF:55:66:77:88:99\n")
            << none << QString() << QString() << QString() << 12 << print;
        QTest::newRow("a fingerprint a byte short")
            << QByteArray("Certificate=" + print.chopped(2) + "\n") << none << QString()
            << QString() << QString() << 12 << QByteArray();
        QTest::newRow("a fingerprint with a letter past f")
            << QByteArray("Certificate=" + print.chopped(1) + "g\n") << none << QString()
            << QString() << QString() << 12 << QByteArray();
    }
    void readsPublishTarget() {
        QFETCH(QByteArray, section);
        QFETCH(int, kind);
        QFETCH(QString, url);
        QFETCH(QString, user);
        QFETCH(QString, folder);
        QFETCH(int, months);
        QFETCH(QByteArray, certificate);
        const QByteArray text = section.isEmpty() ? section : "[Publish]\n" + section;
        const PublishTarget target = SettingsFromText(text).publish;
        QCOMPARE(int(target.kind), kind);
        QCOMPARE(target.url, url);
        QCOMPARE(target.user, user);
        QCOMPARE(target.folder, folder);
        QCOMPARE(target.months, months);
        QCOMPARE(target.certificate, certificate);
    }

    // Save writes the target into its own section, and never the password; turned off, only the
    // Target line goes; a file that publishes nowhere gets no section.
    void savesPublishTarget_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("target"); // "caldav", "folder" or "none"
        QTest::addColumn<QByteArray>("after");
        const QByteArray config = "[Config]\r\nWorkAssign=5 TFS\r\nWeekStartsOnMonday=0\r\n"
                                  "[Colors]\r\nKPlt=Dimgray\r\nLPlt=Blue\r\nLdTr=Silver\r\n"
                                  "BkGr=White\r\nGridColor=Black\r\n";
        QTest::newRow("none: nothing added") << config << QByteArray("none") << config;
        QTest::newRow("a calendar")
            << config << QByteArray("caldav")
            << config + "[Publish]\r\nTarget=caldav\r\nURL=https://dav.example/duty/\r\n"
                        "User=kim\r\nMonths=6\r\n";
        QTest::newRow("a folder in place of a calendar, a foreign key kept")
            << config + "[Publish]\r\nTarget=caldav\r\nURL=https://old.example/\r\n"
                        "User=jo\r\nColour=red\r\nMonths=12\r\n"
            << QByteArray("folder")
            << config + "[Publish]\r\nTarget=folder\r\nColour=red\r\nMonths=6\r\n"
                        "Folder=/home/kim/duty\r\n";
        QTest::newRow("turned off: the Target line goes, the rest stays")
            << config + "[Publish]\r\nTarget=folder\r\nFolder=/home/kim/duty\r\n"
            << QByteArray("none") << config + "[Publish]\r\nFolder=/home/kim/duty\r\n";
        QTest::newRow("a value Save cannot read stays")
            << config + "[Publish]\r\nTarget=gopher\r\nURL=file:///x\r\n"
            << QByteArray("none") << config + "[Publish]\r\nTarget=gopher\r\nURL=file:///x\r\n";
    }
    void savesPublishTarget() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, after);
        Settings settings = SettingsFromText(before);
        settings.publish = PublishTarget();
        if (target == "caldav") {
            settings.publish = {PublishTarget::Kind::CalDav,
                                "https://dav.example/duty/",
                                "kim",
                                QString(),
                                6,
                                QByteArray()};
        } else if (target == "folder") {
            settings.publish = {PublishTarget::Kind::Folder,
                                QString(),
                                QString(),
                                "/home/kim/duty",
                                6,
                                QByteArray()};
        }
        const QByteArray saved = TextWithSettings(before, settings);
        QCOMPARE(saved, after);
        QVERIFY(!saved.contains("assword"));
        if (target != "none")
            QCOMPARE(SettingsFromText(saved).publish, settings.publish);
    }

    void savingKeepsTheRestOfTheFile() {
        const QByteArray before = Bytes("\xEF\xBB\xBF; Dutyloop settings\r\n"
                                        "[config]\r\n"
                                        "  workassign = 1 SMT \r\n"
                                        "Window=10,20\r\n"
                                        "\r\n"
                                        "[Colors]\r\n"
                                        "lplt=Blue\r\n"
                                        ";KPlt=Green\r\n"
                                        "KPlt=Lime\r\n"
                                        "LdTr=Navy\r\n"
                                        "BkGr=Teal\r\n"
                                        "GridColor=Olive\r\n"
                                        "Extra=\xFF\xFE\0bytes\r\n"
                                        "\r\n"
                                        "[Other]\n"
                                        "WorkAssign=not ours\r\n"
                                        "[Config]\r\n"
                                        "WeekStartsOnMonday=1"sv);
        const QByteArray after = Bytes("\xEF\xBB\xBF; Dutyloop settings\r\n"
                                       "[config]\r\n"
                                       "  workassign = 7 SSM \r\n"
                                       "Window=10,20\r\n"
                                       "WeekStartsOnMonday=1\r\n"
                                       "\r\n"
                                       "[Colors]\r\n"
                                       "lplt=Red\r\n"
                                       ";KPlt=Green\r\n"
                                       "KPlt=Lime\r\n"
                                       "LdTr=Navy\r\n"
                                       "BkGr=#FF123456\r\n"
                                       "GridColor=Null\r\n"
                                       "Extra=\xFF\xFE\0bytes\r\n"
                                       "\r\n"
                                       "[Other]\n"
                                       "WorkAssign=not ours\r\n"
                                       "[Config]\r\n"
                                       "WeekStartsOnMonday=1"sv);
        QCOMPARE(TextWithSettings(before, Changed()), after);
    }

    // Blanks at the ends of a value are dropped on reading, and a line break would end the
    // value and make the rest a line of its own, so the saved text is the one that reads back.
    void savesAssignmentThatReadsBack_data() {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("a line break becomes a blank") << "Crew\nA" << QByteArray("Crew A");
        QTest::newRow("CRLF becomes one blank") << "Crew\r\nA" << QByteArray("Crew A");
        QTest::newRow("a lone CR becomes a blank") << "Crew\rA" << QByteArray("Crew A");
        QTest::newRow("blanks at the ends go") << " \tCrew A\t " << QByteArray("Crew A");
        QTest::newRow("a line break cannot add a key or section")
            << "x\n[Colors]\nLPlt=Red" << QByteArray("x [Colors] LPlt=Red");
        QTest::newRow("UTF-8 stored")
            << QString::fromUtf16(u"\u00C6r\u00F8") << QByteArray("\xC3\x86r\xC3\xB8");
    }
    void savesAssignmentThatReadsBack() {
        QFETCH(QString, assignment);
        QFETCH(QByteArray, stored);
        Settings settings;
        settings.assignment = assignment;
        const QByteArray text = TextWithSettings(QByteArray(), settings);
        QCOMPARE(Stored(text, "Config", "WorkAssign"), stored);
        const Settings read = SettingsFromText(text);
        QCOMPARE(read.assignment, QString::fromUtf8(stored));
        QCOMPARE(read.colors.work, colors::Blue);
    }

    void roundTrip_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Settings>("settings");
        Settings defaults;
        QTest::newRow("defaults into no file") << QByteArray() << defaults;
        QTest::newRow("all changed into no file") << QByteArray() << Changed();
        Settings named = Changed();
        named.assignment = QString::fromUtf16(u"Crew \u00C6r\u00F8 = night");
        named.weekStartsOnMonday = false;
        named.colors.off = 0xFF00FFFF;
        named.colors.leadTrail = 0x000000FF;
        QTest::newRow("names, '=' and no alpha into no file") << QByteArray() << named;
        const QByteArray other = "[Config]\r\nWorkAssign=2 MTW\r\nWeekStartsOnMonday=0x10\r\n"
                                 "[Colors]\r\nLPlt=Gold\r\nGridColor=#GG\r\n";
        QTest::newRow("all changed over other values") << other << Changed();
        QTest::newRow("defaults over other values") << other << defaults;
    }
    void roundTrip() {
        QFETCH(QByteArray, file);
        QFETCH(Settings, settings);
        CompareSettings(SettingsFromText(TextWithSettings(file, settings)), settings);
    }

    void findsSettingsFile_data() {
        QTest::addColumn<QStringList>("plainFiles");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing there yet: folders made")
            << QStringList() << QStringList() << "Halvorne/Dutyloop/dlTornvale.ini";
        QTest::newRow("folders already there") << QStringList() << QStringList{"Halvorne/Dutyloop"}
                                               << "Halvorne/Dutyloop/dlTornvale.ini";
        QTest::newRow("a plain file named Halvorne")
            << QStringList{"Halvorne"} << QStringList() << "Dutyloop/dlTornvale.ini";
        QTest::newRow("a plain file named Dutyloop inside Halvorne")
            << QStringList{"Halvorne/Dutyloop"} << QStringList{"Halvorne"}
            << "Dutyloop/dlTornvale.ini";
        QTest::newRow("plain files named Halvorne and Dutyloop")
            << QStringList{"Halvorne", "Dutyloop"} << QStringList() << "dlTornvale.ini";
    }
    void findsSettingsFile() {
        QFETCH(QStringList, plainFiles);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        for (const QString& folder : folders) {
            QVERIFY(QDir(base.path()).mkpath(folder));
        }
        for (const QString& name : plainFiles) {
            QFile file(base.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString found = FindSettingsFile(base.path());
        QCOMPARE(found, base.path() + "/" + expected);
        QVERIFY(QFileInfo(QFileInfo(found).path()).isDir());
        QVERIFY(!QFileInfo::exists(found));
        for (const QString& name : plainFiles) {
            QVERIFY(QFileInfo(base.filePath(name)).isFile());
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
