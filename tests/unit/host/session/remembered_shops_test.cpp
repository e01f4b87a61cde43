#include "host/session/remembered_shops.hpp"
#include "tests/unit/host/program_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kova::host::test {

namespace {

class ShopsOfThisUser : public testing::Test {
protected:
    TemporaryFolder folder_;
    const fs::path file_ = folder_ / "kovaris.ini";
    RememberedShops shops_{file_};
};

} // namespace

TEST_F(ShopsOfThisUser, AreNoneAtFirst) { EXPECT_TRUE(shops_.All().empty()); }

TEST_F(ShopsOfThisUser, ComeTheLastOneFirst)
{
    EXPECT_TRUE(shops_.Remember({"/casa/joão/loja.db", "Pet Shop Céu"}));
    EXPECT_TRUE(shops_.Remember({"postgresql://ana@servidor/loja?a=1&b=2", "Amigo, \"Fiel\""}));
    const std::vector<RememberedShop> expected{{"postgresql://ana@servidor/loja?a=1&b=2", "Amigo, \"Fiel\""},
                                               {"/casa/joão/loja.db", "Pet Shop Céu"}};
    EXPECT_EQ(RememberedShops(file_).All(), expected);
}

TEST_F(ShopsOfThisUser, AreNeverKeptWithAPassword)
{
    EXPECT_FALSE(shops_.Remember({"postgresql://ana:segredo@servidor/loja", "Loja"}));
    EXPECT_FALSE(shops_.Remember({"postgresql://servidor/loja?password=segredo", "Loja"}));
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(ShopsOfThisUser, AreNotShownWithAPasswordThatSomebodyHasWrittenThere)
{
    std::ofstream(file_) << "[lojas]\n1\\banco=postgresql://ana:segredo@servidor/loja\n1\\nome=Loja\n"
                            "2\\banco=b.db\n2\\nome=Outra\nsize=2\n";
    const std::vector<RememberedShop> expected{{"b.db", "Outra"}};
    EXPECT_EQ(shops_.All(), expected);
    EXPECT_TRUE(shops_.Remember({"c.db", ""}));
    std::ifstream file(file_);
    const std::string kept(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(kept.find("segredo"), std::string::npos) << kept;
}

TEST_F(ShopsOfThisUser, StandOnceWithTheirNewestName)
{
    shops_.Remember({"a.db", "Antes"});
    shops_.Remember({"b.db", ""});
    shops_.Remember({"a.db", "Depois"});
    const std::vector<RememberedShop> expected{{"a.db", "Depois"}, {"b.db", ""}};
    EXPECT_EQ(shops_.All(), expected);
}

TEST_F(ShopsOfThisUser, AreOnlyTheLastFew)
{
    for (int number = 1; number <= 12; ++number)
        shops_.Remember({std::to_string(number) + ".db", ""});
    ASSERT_EQ(shops_.All().size(), RememberedShops::Most);
    EXPECT_EQ(shops_.All().front().source, "12.db");
    EXPECT_EQ(shops_.All().back().source, "5.db");
}

TEST_F(ShopsOfThisUser, AreOnlyTheFirstFewOfAFileWithMore)
{
    std::string file = "[lojas]\n";
    for (int number = 1; number <= 12; ++number)
        file += std::to_string(number) + "\\banco=" + std::to_string(number) + ".db\n";
    WriteFile(file_, file + "size=12\n");
    ASSERT_EQ(shops_.All().size(), RememberedShops::Most);
    EXPECT_EQ(shops_.All().back().source, "8.db");
}

TEST_F(ShopsOfThisUser, AreAsManyAsTheirFileCounts)
{
    WriteFile(file_, "[lojas]\n1\\banco=a.db\n2\\banco=b.db\nsize=1\n");
    EXPECT_EQ(shops_.All(), (std::vector<RememberedShop>{{"a.db", ""}}));
}

TEST_F(ShopsOfThisUser, StayAsTheyAreWhereTheLastOneIsOpenedAgain)
{
    shops_.Remember({"a.db", "Céu"});
    shops_.Remember({"b.db", "Lua"});
    EXPECT_TRUE(shops_.Remember({"b.db", "Lua"}));
    EXPECT_EQ(shops_.All(), (std::vector<RememberedShop>{{"b.db", "Lua"}, {"a.db", "Céu"}}));
}

TEST_F(ShopsOfThisUser, AreForgottenOneByOne)
{
    shops_.Remember({"a.db", ""});
    shops_.Remember({"b.db", ""});
    EXPECT_TRUE(shops_.Forget("b.db"));
    EXPECT_TRUE(shops_.Forget("nenhum.db"));
    EXPECT_EQ(shops_.All(), (std::vector<RememberedShop>{{"a.db", ""}}));
}

TEST_F(ShopsOfThisUser, AreReadByNobodyElse)
{
    shops_.Remember({"a.db", ""});
    EXPECT_EQ(fs::status(file_).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

TEST_F(ShopsOfThisUser, AreNoneWhereTheFileIsNoneOfTheirs)
{
    WriteFile(file_, std::string("\0\xff[lojas\nsize=99999\n", 20));
    EXPECT_TRUE(shops_.All().empty());
    EXPECT_TRUE(shops_.Remember({"a.db", ""}));
    EXPECT_EQ(shops_.All().size(), 1U);
}

TEST_F(ShopsOfThisUser, SayWhereTheyCannotBeKept)
{
    WriteFile(folder_ / "obstáculo", "");
    EXPECT_FALSE(RememberedShops(folder_ / "obstáculo" / "kovaris.ini").Remember({"a.db", ""}));
}

} // namespace kova::host::test
