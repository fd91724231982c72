#include <QRegularExpression>

#include "shell/dialogs/host_table_dialog.h"
#include "shell/dialogs/join_table_dialog.h"
#include "shell_test_support.h"

namespace pipwick {
namespace {

// The loopback answers within moments; a bound keeps a broken table from hanging the suite.
template <typename Condition>
bool Until(Condition condition) {
    for (int turn = 0; turn < 2000 && !condition(); ++turn) {
        QTest::qWait(5);
    }
    return condition();
}

QString Shown(const QString& shown, const QString& label) {
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral(": (\\S+)"));
    return line.match(shown).captured(1);
}

// A host's certificate made beforehand, so that no test runs the program that makes one.
constexpr const char* kHostCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATegAwIBAgIUBAprDt0SIs4Vs1oUf6lLaMurSTUwCgYIKoZIzj0EAwIw
HTEbMBkGA1UEAwwSUGlwd2ljayB0ZXN0IHRhYmxlMCAXDTI2MTIxMDE5MzYxMFoY
DzIxMjYxMTE2MTkzNjEwWjAdMRswGQYDVQQDDBJQaXB3aWNrIHRlc3QgdGFibGUw
WTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAATJjSf/RSVBN7I2puntYobL+V7k1NZT
YvcRMSaTBb+nsKsr9RLE0584O8XSZ1L2cP8k04qiy269pSCfz5MiMrFxo1MwUTAd
BgNVHQ4EFgQUo5EAkqquruAYWzMKs0crrgU8c68wHwYDVR0jBBgwFoAUo5EAkqqu
ruAYWzMKs0crrgU8c68wDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBF
AiBrB8kjDruGw6ZDQaAtWSnMspXgPyDB4rCbhTXCSGpFcwIhAJvQhlbFYkq7B2kz
n6v9rRAG8piaz2ZQrbltJmdBq0dA
-----END CERTIFICATE-----
)";
constexpr const char* kHostKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgjum8TGXaE/fAYqqE
edw3lOyxFOAKLIETy7BFlbXbvs2hRANCAATJjSf/RSVBN7I2puntYobL+V7k1NZT
YvcRMSaTBb+nsKsr9RLE0584O8XSZ1L2cP8k04qiy269pSCfz5MiMrFx
-----END PRIVATE KEY-----
)";
constexpr const char* kHostFingerprint =
    "5502 845c 1221 0fca 8088 90d8 b650 d9d4 5fcd ee8d 635f 764e e6fa 8bdc c01c f119";

void GiveCertificate(const QTemporaryDir& dataFolder) {
    for (const auto& [name, text] : {std::pair{"table-certificate.pem", kHostCertificate},
                                     std::pair{"table-key.pem", kHostKey}}) {
        QFile file(QDir(dataFolder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
}

bool Holds(const GameState& state, int32_t tile) {
    return std::find(std::begin(state.Hand[1]), std::end(state.Hand[1]), tile) !=
           std::end(state.Hand[1]);
}

JoinChoices Where(int port, const QString& code, const QString& name) {
    JoinChoices where;
    where.address = QStringLiteral("127.0.0.1");
    where.port = static_cast<uint16_t>(port);
    where.code = code;
    where.name = name;
    return where;
}

void FillInJoin(QDialog& dialog, const JoinChoices& where) {
    auto& join = dynamic_cast<JoinTableDialog&>(dialog);
    join.Address().setText(where.address);
    join.Port().setValue(where.port);
    join.Code().setText(where.code);
    join.Name().setText(where.name);
    join.Fingerprint().setText(where.fingerprint);
    dialog.accept();
}

// A host and a guest in one process, over wss with the host's certificate: a guest who was given
// another fingerprint is turned back before he says who he is; the guest joins the table the
// host's dialog shows and is told the fingerprint it shows, the host starts it, the leader's click
// leads on both tables, and the host's quitting ends the guest's table with the reason in his
// status line.
TEST(NetworkPlay, HostAndGuestPlayOneTableAndTheHostEndsIt) {
    TestProgram host;
    TestProgram guest;
    TestProgram stranger;
    GiveCertificate(host.data);
    QString code;
    int port = 0;
    host.fillIn = [&](QDialog& dialog) {
        auto& table = dynamic_cast<HostTableDialog&>(dialog);
        table.Players().setCurrentIndex(0);
        table.Chair(3).setCurrentIndex(0);
        table.OpenButton().click();
        code = Shown(table.Shown(), QStringLiteral("Table code"));
        port = Shown(table.Shown(), QStringLiteral("Port")).toInt();
        const QRegularExpression space(QStringLiteral("\\s"));
        EXPECT_TRUE(table.Shown().remove(space).contains(
            QString::fromLatin1(kHostFingerprint).remove(space)));
        EXPECT_FALSE(table.StartButton().isEnabled());
        JoinChoices wrong = Where(port, code, QStringLiteral("Stranger"));
        wrong.fingerprint = QString(64, QLatin1Char('a'));
        stranger.fillIn = [&](QDialog& joining) { FillInJoin(joining, wrong); };
        stranger.app->Human().Action(Command::kJoinTable).trigger();
        EXPECT_TRUE(Until([&] {
            return stranger.app->Human().Status().contains(QStringLiteral("not the one"));
        })) << stranger.app->Human().Status().toStdString();
        guest.fillIn = [&](QDialog& joining) {
            FillInJoin(joining, Where(port, code, QStringLiteral("Guest")));
        };
        guest.app->Human().Action(Command::kJoinTable).trigger();
        // He gave no fingerprint, so he is warned to compare the one he met with the host's.
        EXPECT_TRUE(Until([&] {
            return !guest.prompts.warnings.empty() &&
                   guest.prompts.warnings.back().contains(QString::fromLatin1(kHostFingerprint));
        }));
        ASSERT_TRUE(Until([&] { return table.StartButton().isEnabled(); }));
        table.StartButton().click();
    };
    host.app->Human().Action(Command::kHostTable).trigger();
    GameState& hosts = host.app->State();
    GameState& guests = guest.app->State();
    ASSERT_TRUE(Until([&] { return hosts.GameInProgress == 1 && guests.GameInProgress == 1; }))
        << host.app->Human().Status().toStdString() << " / "
        << guest.app->Human().Status().toStdString();
    EXPECT_EQ(hosts.PlayerCount, 2);
    // Each sees the other's name in the window across the table, not a name of his own choosing;
    // the names come back once the table is left.
    EXPECT_TRUE(host.app->Opponent(3).windowTitle().endsWith(QStringLiteral("- Guest")));
    EXPECT_TRUE(guest.app->Opponent(3).windowTitle().endsWith(QStringLiteral("- Player")));
    EXPECT_FALSE(host.app->Human().Action(Command::kSave).isEnabled());
    EXPECT_FALSE(guest.app->Human().Action(Command::kUndo).isEnabled());

    TestProgram& leader = hosts.CurrentPlayer == 1 ? host : guest;
    const Play lead = leader.app->CurrentGame().ChooseComputerMove(1);
    ASSERT_NE(lead.slot, kEmptySlot);
    const int32_t tile = leader.app->State().Hand[1][lead.slot];
    leader.app->HandSlotClicked(lead.slot);
    // The lead is played only when the table's news of it comes back.
    EXPECT_TRUE(TableIsEmpty(leader.app->State()));
    ASSERT_TRUE(Until([&] { return !TableIsEmpty(hosts) && !TableIsEmpty(guests); }));
    EXPECT_FALSE(Holds(leader.app->State(), tile));
    // Two players sit in seats 1 and 3, each in seat 1 of his own table: the one to play next is
    // seat 1 at one table and seat 3 at the other.
    EXPECT_EQ(hosts.CurrentPlayer + guests.CurrentPlayer, 4);

    host.app->Close();
    ASSERT_TRUE(Until([&] { return guests.GameInProgress == 0; }));
    EXPECT_TRUE(guest.app->Human().Status().contains(QStringLiteral("closed the table")));
    EXPECT_TRUE(guest.app->Opponent(3).windowTitle().endsWith(QStringLiteral("TopGun")))
        << guest.app->Opponent(3).windowTitle().toStdString();
    EXPECT_FALSE(QFile::exists(host.data.filePath(QStringLiteral("temp.dom"))));
}

// The lines that say where the table is make the dialog taller: one that stood at the bottom of
// the screen moves up to keep Start within reach.
TEST(NetworkPlay, HostDialogKeepsStartOnTheScreenOnceOpen) {
    TestProgram host;
    GiveCertificate(host.data);
    QRect room;
    QRect opened;
    host.fillIn = [&](QDialog& dialog) {
        auto& table = dynamic_cast<HostTableDialog&>(dialog);
        table.show();
        room = table.screen()->availableGeometry();
        table.move(table.x(), room.bottom() - table.frameGeometry().height() + 1);
        table.OpenButton().click();
        QCoreApplication::processEvents();
        opened = table.frameGeometry();
        table.hide();
    };
    host.app->Human().Action(Command::kHostTable).trigger();
    EXPECT_TRUE(room.contains(opened))
        << opened.y() << "+" << opened.height() << " on " << room.height();
}

}  // namespace
}  // namespace pipwick
