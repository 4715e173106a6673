#include "Erro.h"
#include "ErroLancado.h"
#include "VOUsuario.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

// The salt the stored digests were made with; if the record's salt moves,
// every password on file stops matching, and these tests say so.
const QString sal = QStringLiteral("731906428513");

// Independent of the record: upper case, Windows-1252 bytes (the test texts
// stay where Windows-1252 and Latin-1 agree), MD5, and the stored rendering
// of a byte below 16 as "0" and an upper-case digit.
QString digestoEsperado(const QString& senha)
{
    const QString texto = (senha + sal).toUpper();
    for (QChar c : texto)
        EXPECT_TRUE((c.unicode() >= 0x20 && c.unicode() < 0x7F) || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF));
    QString r;
    for (const char b : QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Md5)) {
        const auto u = static_cast<unsigned char>(b);
        r += u < 16 ? QStringLiteral("0%1").arg(u, 1, 16).toUpper() : QStringLiteral("%1").arg(u, 2, 16);
    }
    return r;
}

TEST(VOUsuarioSenha, DigestoEhDoTextoEmMaiusculasComOSal)
{
    const QStringList senhas = {
        QString(), QStringLiteral("senha123"), QStringLiteral("SENHA123"), QStringLiteral("  Espaço ção ë "),
        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("0000"),
    };
    bool byteAbaixoDe16ComLetra = false;
    bool byteComLetraMinuscula = false;
    for (const QString& senha : senhas) {
        VOUsuario r;
        r.setDs_Senha(senha);
        const QString esperado = digestoEsperado(senha);
        EXPECT_EQ(r.Ds_Senha(), senha);
        EXPECT_EQ(r.Ds_CriptoSenha, esperado) << senha.toStdString();
        EXPECT_EQ(r.Ds_CriptoSenha.size(), 32);
        byteAbaixoDe16ComLetra |= esperado.contains(QRegularExpression(QStringLiteral("^(..)*0[A-F]")));
        byteComLetraMinuscula |= esperado.contains(QRegularExpression(QStringLiteral("^(..)*([1-9a-f][a-f]|[a-f][0-9])")));
    }
    // The texts above must reach both halves of the rendering rule.
    EXPECT_TRUE(byteAbaixoDe16ComLetra);
    EXPECT_TRUE(byteComLetraMinuscula);
}

TEST(VOUsuarioSenha, MaiusculasEMinusculasDaoOMesmoDigesto)
{
    const std::pair<QString, QString> pares[] = {
        {QStringLiteral("senha123"), QStringLiteral("SENHA123")},
        {QStringLiteral("ação é"), QStringLiteral("AÇÃO É")},
        {QStringLiteral("MiStUrA"), QStringLiteral("mIsTuRa")},
    };
    for (const auto& [a, b] : pares) {
        VOUsuario r;
        r.setDs_Senha(a);
        const QString primeiro = r.Ds_CriptoSenha;
        r.setDs_Senha(b);
        EXPECT_EQ(r.Ds_CriptoSenha, primeiro) << a.toStdString();
        EXPECT_EQ(r.Ds_Senha(), b);
    }
}

TEST(VOUsuarioSenha, TextoForaDaPaginaDeCodigoGuardaOTextoEMantemODigestoAnterior)
{
    VOUsuario r;
    r.setDs_Senha(QStringLiteral("velha"));
    const QString senha = QStringLiteral("nova\u03A9");
    const Erro e = teste::erroDe([&] { r.setDs_Senha(senha); });
    EXPECT_EQ(e.numero(), ErroNumero::Overflow);
    EXPECT_EQ(r.Ds_Senha(), senha);
    EXPECT_EQ(r.Ds_CriptoSenha, digestoEsperado(QStringLiteral("velha")));
}

TEST(VOUsuarioSenha, DefaultLimpaASenhaEMantemODigesto)
{
    VOUsuario r;
    r.setDs_Senha(QStringLiteral("segredo"));
    r.Default();
    EXPECT_TRUE(r.Ds_Senha().isEmpty());
    EXPECT_EQ(r.Ds_CriptoSenha, digestoEsperado(QStringLiteral("segredo")));
}

}  // namespace
