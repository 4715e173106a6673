#include "BOECF.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Coluna.h"
#include "Tabela.h"
#include "ConexaoAberta.h"
#include "Esquema.h"
#include "EstacaoDemo.h"
#include "EstadoECF.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString Rotulo = QStringLiteral("Teste");

// How the project makes a station: the run command's folder (the office's
// rows), a folder without them, the empty station, and the server command's
// database alone.
enum class Feitio { DaExecucao, SemEscritorio, Vazia, NoServidor };

struct Estacao {
    const char* nome;
    Feitio feitio;
};

const Estacao Estacoes[] = {
    {"DaExecucao", Feitio::DaExecucao},
    {"SemEscritorio", Feitio::SemEscritorio},
    {"Vazia", Feitio::Vazia},
    {"NoServidor", Feitio::NoServidor},
};

void PrintTo(const Estacao& e, std::ostream* saida) { *saida << e.nome; }

// Each station the project makes, on the engine under test, read as its
// programs read it.
class LinhasDosProgramas : public ::testing::TestWithParam<Estacao> {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "no database server";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        const EstacaoDemo::Banco apontar = [this](VOSistema& vo) { banco.apontar(vo); };
        switch (GetParam().feitio) {
        case Feitio::DaExecucao:
            ASSERT_EQ(EstacaoDemo::preparar(apontar, EstacaoDemo::Movimento::DoEscritorio), EstacaoDemo::Preparo::Preparada);
            break;
        case Feitio::SemEscritorio:
            ASSERT_EQ(EstacaoDemo::preparar(apontar), EstacaoDemo::Preparo::Preparada);
            break;
        case Feitio::Vazia:
            ASSERT_EQ(EstacaoDemo::preparar(apontar, EstacaoDemo::Movimento::EstacaoVazia), EstacaoDemo::Preparo::Preparada);
            break;
        case Feitio::NoServidor:
            EstacaoDemo::prepararBanco(apontar, EstacaoDemo::Movimento::DoEscritorio);
            break;
        }
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    }
    void TearDown() override
    {
        if (m_esquemaAnterior)
            db::Esquema::instalar(m_esquemaAnterior);
    }

    QStringList linhas(const QString& sql)
    {
        ConexaoAberta aberta(sistema.ObVO(), Rotulo);
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList lidas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i)
                campos << (rs.Fields(i).Value().ehNull() ? QStringLiteral("NULL") : rs.Fields(i).Value().paraString());
            lidas << campos.join(u'|');
        }
        rs.Close();
        aberta.fechar();
        return lidas;
    }

    teste::BancoDeTeste banco;
    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// The software printer's identification, by its own texts, is found under
// the code the fiscal day's files are named after: without it the first
// sale after a reduction Z cannot open the day.
TEST_P(LinhasDosProgramas, IdentificacaoDaImpressoraDeSoftware)
{
    const EstadoECF simulador;
    BOECF ecf;
    ecf.setObBOSistema(&sistema);
    EXPECT_EQ(ecf.Cd_IdentificacaoECF(simulador.tipo, simulador.marca, simulador.modelo, simulador.firmware)
                  .toStdString(),
              "030502");
}

// Every product the station sells books its margin on an account of its
// chart, and the chart holds the lubricants' and the shop's accounts a
// product typed in takes, which no screen registers.
TEST_P(LinhasDosProgramas, ContaDeMargemDeCadaProdutoNoPlano)
{
    EXPECT_EQ(linhas(QStringLiteral("SELECT P.Cd_Produto FROM Produto P WHERE NOT EXISTS (SELECT 1 FROM ContaContabil C "
                                    "WHERE C.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND C.Cd_ContaContabil = "
                                    "P.Cd_ContaMargemContribuicao)")),
              QStringList());
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_ContaContabil, Cd_Nivel1, Cd_Nivel2, Cd_Nivel3 FROM ContaContabil WHERE "
                                    "Cd_ContaContabil IN (%1, %2) ORDER BY Cd_ContaContabil")
                         .arg(EstacaoDemo::ContaDaMargemDosLubrificantes)
                         .arg(EstacaoDemo::ContaDaMargemDaLoja)),
              (QStringList{QStringLiteral("315|3|1|5"), QStringLiteral("316|3|1|6")}));
    if (GetParam().feitio == Feitio::DaExecucao || GetParam().feitio == Feitio::NoServidor) {
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_ContaMargemContribuicao FROM Produto WHERE Cd_Produto = %1")
                             .arg(EstacaoDemo::Lubrificante)),
                  QStringList{QString::number(EstacaoDemo::ContaDaMargemDosLubrificantes)});
    }
}

// Cash, under the code the programs store a sale's change with, offered in
// the sale (its value typed, none proposed: not a supply's type), taking
// change and either sign; no flag of it unwritten (the supply's list reads
// each).
TEST_P(LinhasDosProgramas, DinheiroComTroco)
{
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_TipoRecebimento, Fl_DisNaVenda, Fl_DisParaSuprimento, "
                                    "Fl_PermitirTrocoNaVenda, Fl_AceitarValorNegativo, Fl_AceitarValorPositivo, "
                                    "Fl_AceitarDataAtual FROM TipoRecebimento WHERE Cd_TipoRecebimento = %1")
                         .arg(EstacaoDemo::Dinheiro)),
              QStringList{QStringLiteral("DINHEIRO|True|False|True|True|True|True")});
    QStringList semValor;
    for (const Coluna& c : Catalogo::padrao().achar(QStringLiteral("TipoRecebimento"))->colunas())
        if (c.nome.startsWith(QLatin1String("Fl_")) || c.nome.startsWith(QLatin1String("Ic_")))
            semValor << QStringLiteral("CASE WHEN %1 IS NULL THEN '%1' ELSE '' END").arg(c.nome);
    ASSERT_FALSE(semValor.isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("SELECT %1 FROM TipoRecebimento WHERE Cd_TipoRecebimento = %2")
                         .arg(semValor.join(QStringLiteral(" || ")))
                         .arg(EstacaoDemo::Dinheiro)),
              QStringList{QString()})
        << "flags without a value";
}

// The stock ledger's next entry, which the fiscal menu's stock file reads
// on a station that has sold nothing yet.
TEST_P(LinhasDosProgramas, ProximoLancamentoDoKardex)
{
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_LancamentoCardex' "
                                    "AND No_Sequencial > 0")),
              QStringList{QStringLiteral("1")});
}

INSTANTIATE_TEST_SUITE_P(Estacoes, LinhasDosProgramas, ::testing::ValuesIn(Estacoes),
                         [](const ::testing::TestParamInfo<Estacao>& i) { return std::string(i.param.nome); });

}  // namespace
