#include "Erro.h"
#include "ErroLancado.h"
#include "VOPDV.h"

#include <gtest/gtest.h>

TEST(VOPDV, NovoRegistroTemOsPadroes)
{
    VOPDV r;
    EXPECT_EQ(r.Cd_PessoaUsuaria, 0);
    EXPECT_EQ(r.Cd_ZAV, 0);
    EXPECT_TRUE(r.Nm_ZAV.isEmpty());
    EXPECT_TRUE(r.Ds_InstanciaBancoDeDados.isEmpty());
    EXPECT_TRUE(r.Nm_BancoDeDados.isEmpty());
}

TEST(VOPDV, DefaultRestauraTudoETextoVoltaIntacto)
{
    VOPDV r;
    r.Cd_PessoaUsuaria = 3;
    r.Cd_ZAV = 7;
    r.Nm_ZAV = QStringLiteral(" Caixa 1 ");
    r.Ds_InstanciaBancoDeDados = QStringLiteral("SERVIDOR\\INSTANCIA");
    r.Nm_BancoDeDados = QStringLiteral("Vexo");
    EXPECT_EQ(r.obter(u"ds_instanciabancodedados").paraString(), QStringLiteral("SERVIDOR\\INSTANCIA"));
    EXPECT_EQ(r.obter(u"Nm_ZAV").paraString(), QStringLiteral(" Caixa 1 "));
    r.Default();
    EXPECT_EQ(r.Cd_ZAV, 0);
    EXPECT_TRUE(r.Nm_ZAV.isEmpty());
    EXPECT_TRUE(r.Nm_BancoDeDados.isEmpty());
}

TEST(ObjetoValor, AcessoPorNomeConverteEPropriedadeAusenteFalha)
{
    VOPDV r;
    r.definir(u"Cd_ZAV", Variant(QStringLiteral("42")));
    EXPECT_EQ(r.Cd_ZAV, 42);
    EXPECT_EQ(r.obter(u"CD_ZAV").tipo(), VarType::Long);
    const Erro e = teste::erroDe([&] { r.obter(u"Inexistente"); });
    EXPECT_EQ(e.numero(), ErroNumero::PropriedadeInexistente);
    const auto& itens = VOPDV::Tabela().itens();
    ASSERT_EQ(itens.size(), 5u);
    EXPECT_STREQ(itens[2].nome, "Nm_ZAV");
    EXPECT_EQ(itens[2].tipo, VarType::String);
}

// Names in any letter case, asked one after another as the row copier asks
// for the columns of a row: a shorter name after a longer one, and a name
// with letters outside ASCII, which names no property.
TEST(ObjetoValor, NomeEmQualquerCaixaUmAposOutro)
{
    const struct {
        const char16_t* nome;
        const char* achado;
    } casos[] = {
        {u"DS_INSTANCIABANCODEDADOS", "Ds_InstanciaBancoDeDados"},
        {u"nm_zav", "Nm_ZAV"},
        {u"Cd_ZAVÇ", nullptr},
        {u"cD_zAv", "Cd_ZAV"},
        {u"Cd_PessoaUsuaria", "Cd_PessoaUsuaria"},
        {u"", nullptr},
        {u"Nm_ZAV ", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nome).toStdString());
        const DescritorPropriedade* p = VOPDV::Tabela().achar(c.nome);
        if (!c.achado) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->nome, c.achado);
    }
}
