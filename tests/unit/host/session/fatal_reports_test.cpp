#include "host/session/fatal_reports.hpp"

#include "system/process_apart.hpp"
#include "tests/unit/host/program_run.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>
#include <vector>

namespace kova::host::test {

namespace {

class TheFatalReports : public testing::Test {
protected:
    /// A program with that shop that ends by a fault.
    void Crash(const std::string& source = "/casa/ana/Pet Shop Céu.db") const
    {
        system::RunApart([&] {
            // A sanitizer watches, too.
            std::signal(SIGSEGV, SIG_DFL);
            reports_.Begin(source);
            std::raise(SIGSEGV);
            return 0;
        });
    }

    /// A program that ends as it should.
    void Start() const
    {
        system::RunApart([this] {
            reports_.Begin("loja.db");
            return 0;
        });
    }

    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(reports_.Folder()))
            files.push_back(entry.path());
        return files;
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const fs::path& file : Files())
            names.insert(file.filename().string());
        return names;
    }

    const TemporaryFolder home_;
    const FatalReports reports_{home_ / "relatos/falhas"};
};

} // namespace

TEST_F(TheFatalReports, AreNewsOnceAndStay)
{
    EXPECT_FALSE(reports_.TakeNews());
    Crash();
    EXPECT_TRUE(reports_.TakeNews());
    EXPECT_FALSE(reports_.TakeNews());
    ASSERT_EQ(Files().size(), 1U);
    Crash();
    EXPECT_TRUE(reports_.TakeNews());
    EXPECT_EQ(Files().size(), 2U);
}

TEST_F(TheFatalReports, TellVersionsAndWhatKindOfShopWasOpen)
{
    Crash();
    const std::string report = ContentOf(Files().front());
    EXPECT_TRUE(report.starts_with("Kovaris ")) << report;
    for (const char* part : {"Qt: 6", "Sistema: ", "uma loja em um arquivo", "SIGSEGV", "test_host"})
        EXPECT_NE(report.find(part), std::string::npos) << part << " in " << report;
    EXPECT_EQ(report.find("Céu"), std::string::npos) << "nothing of the shop\n" << report;
}

TEST_F(TheFatalReports, TellAServerWithoutItsAddress)
{
    Crash("postgresql://ana:gato@balcao.example/loja");
    const std::string report = ContentOf(Files().front());
    EXPECT_NE(report.find("\nAberto: uma loja em um servidor, desde "), std::string::npos) << report;
    for (const char* part : {"ana", "gato", "balcao.example"})
        EXPECT_EQ(report.substr(0, report.find("SIGSEGV")).find(part), std::string::npos) << part;
}

TEST_F(TheFatalReports, AreNoneWhereNothingFailed)
{
    Start();
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(reports_.TakeNews());
}

TEST_F(TheFatalReports, StayUntilThereAreTenNewerOnes)
{
    fs::create_directories(reports_.Folder());
    std::set<std::string> staying;
    for (int hour = 10; hour < 22; ++hour) {
        const std::string name =
            "20261120-" + std::to_string(hour) + "0000-000" + (hour % 2 == 0 ? ".txt" : ".novo.txt");
        WriteFile(reports_.Folder() / name, "SIGSEGV");
        if (hour >= 12)
            staying.insert(name);
    }
    Start();
    EXPECT_EQ(Names(), staying);
    EXPECT_TRUE(reports_.TakeNews());
    Start();
    EXPECT_EQ(Names().size(), 10U);
}

TEST_F(TheFatalReports, AreNotWhatSomebodyElseHasPutBesideThem)
{
    const std::set<std::string> others = {"20261119-080000-000.txt.bak", "20261119-080000-000.novo",
                                          "20261119-080000.txt",         "leia-me.novo.txt",
                                          "x20261119-080000-000.txt",    "20261119-080000-000.novo.txt"};
    fs::create_directories(reports_.Folder() / "20261119-080000-000.novo.txt");
    for (const std::string& name : others) {
        if (!fs::exists(reports_.Folder() / name))
            WriteFile(reports_.Folder() / name, "nota");
    }
    for (int minute = 10; minute < 20; ++minute)
        WriteFile(reports_.Folder() / ("20261120-08" + std::to_string(minute) + "00-000.txt"), "SIGSEGV");
    Start();
    EXPECT_FALSE(reports_.TakeNews());
    EXPECT_EQ(Names().size(), 16U);
    for (const std::string& name : others)
        EXPECT_TRUE(Names().contains(name)) << name;
}

TEST_F(TheFatalReports, AreDoneWithoutWhereTheirFolderCannotBeMade)
{
    WriteFile(home_ / "arquivo", "");
    const FatalReports reports(home_ / "arquivo/relatos");
    reports.Begin("loja.db");
    EXPECT_FALSE(reports.TakeNews());
}

} // namespace kova::host::test
