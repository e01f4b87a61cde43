#include "family/data/engine/secrets_in_text.hpp"

#include "family/data/engine/database_failure.hpp"
#include "family/data/sources/data_source.hpp"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace kova::family::test {

TEST(SecretsInText, AreHiddenInEveryFormOfAnAddress)
{
    const std::pair<const char*, const char*> texts[] = {
        {"postgresql://ana:segredo@servidor/loja", "postgresql://ana:***@servidor/loja"},
        {"postgresql://ana:se/gr@edo@servidor/loja", "postgresql://ana:***@servidor/loja"},
        {"POSTGRES://ana:s%65gredo@servidor:5432/loja", "POSTGRES://ana:***@servidor:5432/loja"},
        {"postgresql://:segredo@/loja", "postgresql://:***@/loja"},
        {"postgresql://servidor/loja?password=segredo", "postgresql://servidor/loja?password=***"},
        {"postgresql://servidor/loja?password=segredo&user=ana",
         "postgresql://servidor/loja?password=***&user=ana"},
        {"postgresql://servidor/loja?p%61ssword=segredo", "postgresql://servidor/loja?p%61ssword=***"},
        {"postgresql://servidor/loja?sslpassword=segredo&PassWord=outro",
         "postgresql://servidor/loja?sslpassword=***&PassWord=***"},
        {"host=servidor password=segredo user=ana", "host=servidor password=*** user=ana"},
        {"password = segredo host=servidor", "password = *** host=servidor"},
        {"host=servidor password='a b' user=ana", "host=servidor password=*** user=ana"},
        {"password='a\\' b' user=ana", "password=*** user=ana"},
        {"password='nunca fechada user=ana", "password=***"},
        {"Falha em \"postgresql://a:b c@d/e?password=f g\".\r\nVerifique.",
         "Falha em \"postgresql://a:***@d/e?password=***\".\r\nVerifique."},
        {"password=", "password="},
    };
    for (const auto& [text, shown] : texts)
        EXPECT_EQ(WithoutSecrets(text), shown);
}

TEST(SecretsInText, AreNoneWhereNothingIsSecret)
{
    for (const char* text :
         {"", "postgresql://ana@servidor:5432/loja?sslmode=require", "postgresql:///?service=loja",
          "C:\\lojas\\password.db", "A senha está errada.\r\nLigue para (11) 3333-4444: ana@loja.com",
          "passfile=senhas"})
        EXPECT_EQ(WithoutSecrets(text), text);
}

namespace {

/// Letters that a password may have, and that an address uses for other things.
constexpr std::string_view Letters = "abcXYZ019 @:/?#&='\"%\\[]+-_.;,!\xC3\xA7";

std::string Encoded(const std::string& text)
{
    std::string encoded;
    for (const char letter : text) {
        constexpr std::string_view Digits = "0123456789ABCDEF";
        const auto code = static_cast<unsigned char>(letter);
        encoded.append(1, '%').append(1, Digits[code >> 4U]).append(1, Digits[code & 15U]);
    }
    return encoded;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char letter : text)
        quoted.append(letter == '\'' || letter == '\\' ? "\\" : "").append(1, letter);
    return quoted + "'";
}

/// A password that can be told again wherever it comes through.
std::string RandomPassword(std::mt19937& random)
{
    std::string password = "sEgReDo";
    std::uniform_int_distribution<std::size_t> letter(0, Letters.size() - 1), length(0, 8);
    for (std::size_t left = length(random); left > 0; --left)
        password.insert(password.begin() + static_cast<std::ptrdiff_t>(left % 3 * 3),
                        Letters[letter(random)]);
    return password;
}

std::vector<std::string> AddressesWith(const std::string& password)
{
    const std::string encoded = Encoded(password);
    return {"postgresql://ana:" + password + "@servidor.invalid/loja",
            "postgres://ana:" + encoded + "@servidor.invalid/loja",
            "Postgresql://ana:" + password + "@servidor.invalid/loja",
            " postgresql://ana:" + password + "@servidor.invalid/loja",
            "postgresql://servidor.invalid/loja?user=ana&password=" + encoded,
            "postgresql://servidor.invalid/loja?p%61ssword=" + encoded + "&user=ana",
            "postgresql://servidor.invalid/loja?sslpassword=" + encoded,
            "host=servidor.invalid user=ana password=" + Quoted(password),
            "password = " + Quoted(password) + " host=servidor.invalid",
            "cor=azul password=" + Quoted(password)};
}

void ExpectNothingOf(const std::string& password, const std::string& told, const std::string& address)
{
    const bool isTold = told.find(password) != std::string::npos
        || told.find(Encoded(password)) != std::string::npos || told.find("sEgReDo") != std::string::npos;
    EXPECT_FALSE(isTold) << address << "\n" << told;
}

} // namespace

TEST(SecretsInText, AreToldByNoRefusalWhateverTheyLookLike)
{
    constexpr int Passwords = 60;
    std::mt19937 random(20261120);
    for (int left = Passwords; left > 0; --left) {
        const std::string password = RandomPassword(random);
        for (const std::string& address : AddressesWith(password)) {
            ExpectNothingOf(password, CheckDataSource(address).value_or(""), address);
            EXPECT_FALSE(DataSourceExists(address)) << address;
            try {
                OpenForReading(address);
                ADD_FAILURE() << address;
            } catch (const DatabaseFailure& failure) {
                ExpectNothingOf(password, failure.Description() + failure.Cause(), address);
            }
        }
    }
}

TEST(SecretsInText, AreHiddenInEveryFailureOfTheDatabase)
{
    const DatabaseFailure failure("Falha em \"postgresql://ana:segredo@servidor/loja\".", Fault::Lasting,
                                  "host=a password=segredo");
    EXPECT_EQ(failure.Description(), "Falha em \"postgresql://ana:***@servidor/loja\".");
    EXPECT_EQ(failure.Cause(), "host=a password=***");
}

} // namespace kova::family::test
