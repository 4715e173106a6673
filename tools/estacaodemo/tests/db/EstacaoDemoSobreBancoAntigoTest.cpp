#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "BancoDeTeste.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "Esquema.h"
#include "EsquemaNoBanco.h"
#include "EstacaoAntiga.h"
#include "EstacaoDemo.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

using teste::EstacaoAntiga;

const QString Rotulo = QStringLiteral("Teste");

// The company's names, documents, address and state.
const char* const DaEmpresa[] = {
    "SELECT Nm_Pessoa, Nm_Fantasia, No_TipoPessoa, Cd_CgcCpf, Cd_IEstRg, Cd_Logradouro, No_Imovel, Cd_Bairro, Cd_Ep "
    "FROM Pessoa WHERE Cd_Pessoa = 1",
    "SELECT Cd_UF FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1",
};

// What the month reads of the station: the users, the fuels and their
// forecourt, the fuel book's start and tolerance and the invoices' codes, and the
// company the fiscal files name.
const char* const Leituras[] = {
    "SELECT Cd_Usuario, Nm_Usuario, Ds_CriptoSenha, Cd_Funcionario FROM Usuario ORDER BY Cd_Usuario",
    "SELECT Cd_Produto, Nm_Produto, Vl_Preco, Fl_VendBomba, Cd_GrupoProduto, Cd_Natureza, Cd_ContaMargemContribuicao, "
    "No_TribIcms, Qt_Estoque FROM Produto WHERE Fl_VendBomba <> 0 ORDER BY Cd_Produto",
    "SELECT No_Tanque, Cd_Produto, Cd_SisTubulacao, Tp_MedidaTanque, Qt_Capacidade, Qt_Estoque FROM Tanque "
    "ORDER BY No_Tanque",
    "SELECT Cd_SisTubulacao, Cd_Produto, Qt_Estoque FROM SisTubulacao ORDER BY Cd_SisTubulacao",
    "SELECT Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto, Cd_SisTubulacao, Cd_Caixa, No_UltEncerrante FROM Bomba "
    "ORDER BY Cd_Bomba",
    "SELECT Cd_Produto, Dt_Lmc, No_Pagina, Qt_EstoqueFechamento FROM Lmc ORDER BY Cd_Produto, Dt_Lmc",
    "SELECT Cd_Caixa, Cd_Funcionario, Dt_Abertura, Cd_Situacao FROM Caixa ORDER BY Cd_Caixa",
    "SELECT Dt_UltimoFechamento, Cd_TipoNfFaturamento, Tx_MaxPerdaSobra, Tx_Iss FROM EmpresaUsuaria",
    "SELECT No_Impressora, No_Serie FROM ECF",
    "SELECT COUNT(*) FROM MedidaTanque",
    DaEmpresa[0],
    DaEmpresa[1],
};

QStringList ler(const teste::BancoDeTeste& banco, const QStringList& consultas)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    ConexaoAberta aberta(sistema.ObVO(), Rotulo);
    QStringList lidas;
    for (const QString& sql : consultas) {
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i)
                campos << (rs.Fields(i).Value().ehNull() ? QStringLiteral("NULL") : rs.Fields(i).Value().paraString());
            lidas << campos.join(u'|');
        }
    }
    aberta.fechar();
    return lidas;
}

template <std::size_t N> QStringList consultas(const char* const (&sql)[N])
{
    QStringList l;
    for (const char* s : sql)
        l << QString::fromLatin1(s);
    return l;
}

QStringList leituras()
{
    return consultas(Leituras);
}

// Every table's rows, pictured.
QStringList retrato(const teste::BancoDeTeste& banco)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    ConexaoAberta aberta(sistema.ObVO(), Rotulo);
    db::Connection& conexao = sistema.ObVO().ConnectionDb();
    QStringList tabelas;
    for (const FormaDaTabela& t : EsquemaNoBanco::ler(conexao).tabelas())
        tabelas << t.nome;
    const QStringList r = EsquemaNoBanco::retratoDasLinhas(conexao, tabelas);
    aberta.fechar();
    return r;
}

// An old station brought up to the revision in this process, its
// upgrade's boxes answered, then the demonstration seeded over it.
class EstacaoDemoSobreBancoAntigo : public ::testing::TestWithParam<EstacaoAntiga::Partida> {
protected:
    void SetUp() override
    {
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        antiga.emplace(GetParam());
        if (!antiga->disponivel())
            GTEST_SKIP() << "no database server";
        const teste::CaixaQueAnota caixas;
        BOSistema sistema;
        antiga->banco().apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
        teste::atualizarAte(sistema, BPAtualizarBancoDeDados::Revisao);
        daAtualizacao = ler(antiga->banco(), DaAtualizacao);
        semear();
    }
    void TearDown() override { db::Esquema::instalar(m_esquemaAnterior); }

    void semear() { EstacaoDemo::semear([this](VOSistema& vo) { antiga->banco().apontar(vo); }); }

    // A rate of the company the station held before (SQL, or NULL), and the
    // one it holds once seeded.
    struct Taxa {
        const char* propria;
        double depois;
    };
    void conferirTaxaDaEmpresa(const char* coluna, std::initializer_list<Taxa> casos)
    {
        for (const Taxa& c : casos) {
            SCOPED_TRACE(c.propria);
            {
                BOSistema sistema;
                antiga->banco().apontar(sistema.ObVO());
                ConexaoAberta aberta(sistema.ObVO(), Rotulo);
                sistema.ObVO().ConnectionDb().Execute(
                    QStringLiteral("UPDATE EmpresaUsuaria SET %1 = %2 WHERE Cd_PessoaUsuaria = 1")
                        .arg(QLatin1String(coluna), QLatin1String(c.propria)));
                aberta.fechar();
            }
            semear();
            const QStringList lida = ler(
                antiga->banco(),
                {QStringLiteral("SELECT %1 FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1").arg(QLatin1String(coluna))});
            ASSERT_EQ(lida.size(), 1);
            EXPECT_DOUBLE_EQ(QString(lida.first()).replace(u',', u'.').toDouble(), c.depois)
                << lida.first().toStdString();
        }
    }

    // The upgrade's own rows of the tables the seeding writes too.
    static inline const QStringList DaAtualizacao{
        QStringLiteral("SELECT 'CFOP', Cd_Cfop, Ds_Cfop FROM CFOP ORDER BY 2"),
        QStringLiteral("SELECT 'TipoNF', Cd_TipoNF, Ds_TipoNF, No_LayOutNF FROM TipoNF ORDER BY 2"),
        QStringLiteral("SELECT 'LayOut', * FROM LayOutCamposNotaFiscalSaida ORDER BY 2, 3, 4"),
    };

    std::optional<EstacaoAntiga> antiga;
    QStringList daAtualizacao;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};

// What the month reads of the seeded old station reads as a demonstration
// station made new; every row the upgrade wrote is still there as it was;
// the schema is still a new database's; and seeding again changes no row.
TEST_P(EstacaoDemoSobreBancoAntigo, LidaComoUmaEstacaoNovaSemMudarOQueAAtualizacaoGravou)
{
    const teste::BancoDeTeste nova;
    const teste::PastaDeProgramaTemporaria pasta;  // the old station's folder holds its settings
    ASSERT_EQ(EstacaoDemo::preparar([&](VOSistema& vo) { nova.apontar(vo); }), EstacaoDemo::Preparo::Preparada);
    EXPECT_EQ(ler(antiga->banco(), leituras()).join(u'\n').toStdString(),
              ler(nova, leituras()).join(u'\n').toStdString());
    const QStringList depois = ler(antiga->banco(), DaAtualizacao);
    for (const QString& linha : daAtualizacao)
        EXPECT_TRUE(depois.contains(linha)) << "changed by the seeding: " << linha.toStdString();
    EXPECT_EQ(EstacaoAntiga::diferencasDoCatalogo(antiga->banco()).join(u'\n').toStdString(), "");
    const QStringList semeada = retrato(antiga->banco());
    semear();
    EXPECT_EQ(retrato(antiga->banco()).join(u'\n').toStdString(), semeada.join(u'\n').toStdString());
}

// An older station's company that holds a document of its own keeps its
// names, documents, address and state when seeded.
TEST_P(EstacaoDemoSobreBancoAntigo, EmpresaComDocumentoProprioFicaComoEsta)
{
    {
        BOSistema sistema;
        antiga->banco().apontar(sistema.ObVO());
        ConexaoAberta aberta(sistema.ObVO(), Rotulo);
        for (const char* sql : {"UPDATE Pessoa SET Nm_Pessoa = 'AUTO POSTO REAL LTDA', Nm_Fantasia = 'POSTO REAL', "
                                "Cd_CgcCpf = '11.444.777/0001-61', Cd_IEstRg = 'ISENTO', Cd_Logradouro = NULL, "
                                "No_Imovel = 7, Cd_Bairro = NULL, Cd_Ep = '30130-000' WHERE Cd_Pessoa = 1",
                                "UPDATE EmpresaUsuaria SET Cd_UF = NULL WHERE Cd_PessoaUsuaria = 1"})
            sistema.ObVO().ConnectionDb().Execute(QString::fromLatin1(sql));
        aberta.fechar();
    }
    const QStringList antes = ler(antiga->banco(), consultas(DaEmpresa));
    ASSERT_EQ(antes.size(), 2);
    semear();
    EXPECT_EQ(ler(antiga->banco(), consultas(DaEmpresa)).join(u'\n').toStdString(), antes.join(u'\n').toStdString());
}

// The fuel book's tolerance an older station set is its own, kept when
// seeded; one that set none (0 or nothing) gets the demonstration's 1 %.
TEST_P(EstacaoDemoSobreBancoAntigo, ToleranciaDoLivroDaEstacaoFica)
{
    conferirTaxaDaEmpresa("Tx_MaxPerdaSobra", {{"0.5", 0.5}, {"2", 2}, {"0", 1}, {"NULL", 1}});
}

// The ISS rate an older station's manager set is its own, kept when
// seeded, none (0) too; a station without one gets the software printer's,
// 5 %.
TEST_P(EstacaoDemoSobreBancoAntigo, AliquotaDeIssDaEstacaoFica)
{
    conferirTaxaDaEmpresa("Tx_Iss", {{"3.5", 3.5}, {"0", 0}, {"NULL", 5}});
}

INSTANTIATE_TEST_SUITE_P(Partidas, EstacaoDemoSobreBancoAntigo,
                         ::testing::Values(EstacaoAntiga::Versao18, EstacaoAntiga::ConstrucaoAnterior),
                         [](const auto& info) {
                             return std::string(info.param == EstacaoAntiga::Versao18 ? "Versao18"
                                                                                      : "ConstrucaoAnterior");
                         });

}  // namespace
