#include "BancoDoNegocio.h"
#include "BOBairro.h"
#include "BOEmpresaUsuaria.h"
#include "BOLayOutNotaFiscalSaida.h"
#include "BOLogradouro.h"
#include "Currency.h"
#include "Data.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"

namespace {

using teste::erroDe;

const QDateTime hoje = Data::civil(QDate(2024, 5, 10), QTime(9, 30));

QString dia(int dias)
{
    return QStringLiteral("'%1 00:00:00'").arg(hoje.date().addDays(dias).toString(Qt::ISODate));
}

// A value of the property's kind that no default holds, different for each
// position in the record.
Variant valorDistinto(VarType tipo, int i)
{
    switch (tipo) {
    case VarType::Boolean: return Variant(i % 2 == 0);
    case VarType::Byte: return Variant(static_cast<uint8_t>(i % 200 + 1));
    case VarType::Integer: return Variant(static_cast<int16_t>(i + 1));
    case VarType::Long: return Variant(static_cast<int32_t>(i + 1));
    case VarType::Single: return Variant(static_cast<float>(i) + 0.5F);
    case VarType::Double: return Variant(i + 0.25);
    case VarType::Currency: return Variant(Currency::deDouble(i + 0.1234));
    case VarType::Date: return Variant(Data::civil(QDate(2023, 1, 1).addDays(i), QTime(8, 15)));
    default: return Variant(QStringLiteral("t%1").arg(i));
    }
}

// The user company 1 of the new database, with the receivables and customers
// the daily routine works on; the clock stands at `hoje`.
class BOEmpresaUsuariaTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        empresa.setObBOSistema(&sistema);
        empresa.ObVO().setCd_PessoaUsuaria(1);
    }

    // A customer: situation, automatic block and automatic cancellation.
    void cliente(int32_t codigo, int situacao, int bloqAut = 1, int canCredito = 0, int32_t empresaUsuaria = 1)
    {
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito, "
                                "Fl_BloqAutCredito, Fl_CanCredito) VALUES (%1, %2, %3, %4, %5)")
                     .arg(empresaUsuaria)
                     .arg(codigo)
                     .arg(situacao)
                     .arg(bloqAut)
                     .arg(canCredito));
    }
    // An unpaid receivable by default; dates are literals (or NULL).
    void recebivel(int32_t devedor, const QString& bloqueio, const QString& vencimento = dia(0),
                   const QString& avalista = QStringLiteral("NULL"), const QString& saldo = QStringLiteral("10"),
                   int situacaoPagamento = 1)
    {
        executar(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                "Cd_PessoaAvalista, Dt_BloqueioCredito, Dt_VencPro, No_SituacaoPagamento, Vl_Saldo) "
                                "VALUES (1, %1, %2, %3, %4, %5, %6, %7)")
                     .arg(++m_recebiveis)
                     .arg(devedor)
                     .arg(avalista, bloqueio, vencimento)
                     .arg(situacaoPagamento)
                     .arg(saldo));
    }
    int situacao(int32_t codigo, int32_t empresaUsuaria = 1)
    {
        return ler(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente WHERE Cd_Cliente = %1 AND "
                                  "Cd_PessoaUsuaria = %2")
                       .arg(codigo)
                       .arg(empresaUsuaria))
            .paraLong();
    }
    void configurarEmpresa(int bloqAut, int qtCanCredito = 0)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_BloqAutCredito = %1, Qt_CanCredito = %2")
                     .arg(bloqAut)
                     .arg(qtCanCredito));
    }
    QDateTime ultimaRotinaNoBanco()
    {
        const Variant v =
            ler(QStringLiteral("SELECT Dt_UltimaRotinaDiaria AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"));
        return v.ehNull() ? Data::zero() : v.paraData();
    }

    // The screen's connection is held for moments, never across hours.
    void passarPara(const QDateTime& momento)
    {
        sistema.FecharConexao(QStringLiteral("Tela"));
        relogio.definir(momento);
        sistema.AbrirConexao(QStringLiteral("Tela"));
    }

    RelogioFalso relogio{hoje};
    BOEmpresaUsuaria empresa;

private:
    int m_recebiveis = 0;
};

// Every property goes to the row and comes back as it was written.
TEST_F(BOEmpresaUsuariaTest, LinhaLidaEGravadaInteira)
{
    empresa.Consultar();
    const auto& itens = VOEmpresaUsuaria::Tabela().itens();
    for (size_t i = 0; i < itens.size(); ++i) {
        const DescritorPropriedade& p = itens[i];
        const QString nome = QString::fromLatin1(p.nome);
        if (p.definir == &vo::semEscrita || nome == QLatin1String("Cd_PessoaUsuaria") || nome == QLatin1String("Cd_Pessoa"))
            continue;
        empresa.ObVO().definir(nome, valorDistinto(p.tipo, static_cast<int>(i)));
    }
    // The default customer group written is a stored one.
    executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (%1, 'PADRAO')")
                 .arg(empresa.ObVO().Cd_GrupoClientePadrao));
    QStringList eventos;
    gravarEventos(empresa, eventos);
    empresa.Alterar();
    EXPECT_EQ(eventos, QStringList{QStringLiteral("RegistroAlterado")});

    BOEmpresaUsuaria lida;
    lida.setObBOSistema(&sistema);
    lida.ObVO().setCd_PessoaUsuaria(1);
    lida.Consultar();
    for (const DescritorPropriedade& p : itens) {
        SCOPED_TRACE(p.nome);
        EXPECT_EQ(lida.ObVO().obter(QString::fromLatin1(p.nome)).paraString(),
                  empresa.ObVO().obter(QString::fromLatin1(p.nome)).paraString());
    }
}

// A row written back writes only what its writer changed since it read it:
// what another station stored in between, on the company row or on its
// person row, stays; a record never read is written whole.
TEST_F(BOEmpresaUsuariaTest, AlteracaoGravaSoOQueMudouDesdeALeitura)
{
    const QString fantasia = QStringLiteral("SELECT Nm_Fantasia AS v FROM Pessoa WHERE Cd_Pessoa = 1");
    const QString fechamento =
        QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1");
    const QString rotina =
        QStringLiteral("SELECT Dt_UltimaRotinaDiaria AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1");
    empresa.Consultar();
    BOEmpresaUsuaria outra;
    outra.setObBOSistema(&estacao());
    outra.ObVO().setCd_PessoaUsuaria(1);
    outra.Consultar();
    outra.ObVO().Nm_Fantasia = QStringLiteral("Posto Novo");
    outra.ObVO().Dt_UltimoFechamento = Data::civil(QDate(2024, 5, 9), QTime(0, 0));
    outra.Alterar();

    empresa.Alterar();
    EXPECT_EQ(ler(fantasia).paraString(), QStringLiteral("Posto Novo")) << "nothing changed, nothing written";
    empresa.ObVO().Dt_UltimaRotinaDiaria = Data::civil(hoje.date(), QTime(0, 0));
    empresa.Alterar();
    EXPECT_EQ(ler(rotina).paraData(), Data::civil(hoje.date(), QTime(0, 0)));
    EXPECT_EQ(ler(fechamento).paraData(), Data::civil(QDate(2024, 5, 9), QTime(0, 0))) << "the closed day stays";
    EXPECT_EQ(ler(fantasia).paraString(), QStringLiteral("Posto Novo"));

    // Written back, a column is the writer's own again: set back to what it
    // read, it is written.
    outra.ObVO().Nm_Fantasia = QStringLiteral("Posto Velho");
    outra.Alterar();
    empresa.ObVO().Nm_Fantasia = QStringLiteral("Posto Outro");
    empresa.Alterar();
    EXPECT_EQ(ler(fantasia).paraString(), QStringLiteral("Posto Outro"));
    empresa.ObVO().Nm_Fantasia = QString();
    empresa.Alterar();
    EXPECT_TRUE(ler(fantasia).paraString().isEmpty()) << "what it read at first, written as a change";

    // The closing date read alone is what the record read, not a change.
    outra.ObVO().Dt_UltimoFechamento = Data::civil(QDate(2024, 5, 10), QTime(0, 0));
    outra.Alterar();
    empresa.ConsultarUltimoFechamento();
    outra.ObVO().Dt_UltimoFechamento = Data::civil(QDate(2024, 5, 8), QTime(0, 0));
    outra.Alterar();
    empresa.ObVO().Nm_Fantasia = QStringLiteral("Posto Ultimo");
    empresa.Alterar();
    EXPECT_EQ(ler(fechamento).paraData(), Data::civil(QDate(2024, 5, 8), QTime(0, 0)));

    BOEmpresaUsuaria semLeitura;
    semLeitura.setObBOSistema(&sistema);
    semLeitura.ObVO().setCd_PessoaUsuaria(1);
    semLeitura.ObVO().Nm_Fantasia = QStringLiteral("Inteira");
    semLeitura.Alterar();
    EXPECT_EQ(ler(fantasia).paraString(), QStringLiteral("Inteira"));
    EXPECT_TRUE(ler(fechamento).ehNull() || Data::ehZero(ler(fechamento).paraData())) << "written whole";
}

// The daily routine's steps with another station's closing between the
// re-read and the stamp: the stamp writes its day alone and the closed day
// stays closed.
TEST_F(BOEmpresaUsuariaTest, CarimboDaRotinaNaoReabreODiaFechadoNoMeioTempo)
{
    configurarEmpresa(1);
    BOEmpresaUsuaria outra;
    outra.setObBOSistema(&estacao());
    outra.ObVO().setCd_PessoaUsuaria(1);
    outra.Consultar();
    empresa.Consultar();
    EXPECT_TRUE(empresa.RotinaDiaria());
    outra.ObVO().Dt_UltimoFechamento = Data::civil(QDate(2024, 5, 9), QTime(0, 0));
    outra.Alterar();
    empresa.ObVO().Dt_UltimaRotinaDiaria = Data::civil(hoje.date(), QTime(0, 0));
    empresa.Alterar(false);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria")).paraData(),
              Data::civil(QDate(2024, 5, 9), QTime(0, 0)));
    EXPECT_EQ(ultimaRotinaNoBanco(), Data::civil(hoje.date(), QTime(0, 0)));
}

TEST_F(BOEmpresaUsuariaTest, SemCodigoRecusadaEmTodaEdicao)
{
    empresa.ObVO().setCd_PessoaUsuaria(0);
    const QString esperado = QStringLiteral("Erro:\r01) É obrigatório informar codigo da pessoa usuaria.");
    for (const Tp_EdicaoEnum tipo :
         {Tp_EdicaoOmitido, Tp_EdicaoInclusao, Tp_EdicaoAlteracao, Tp_EdicaoConsulta, Tp_EdicaoExclusao}) {
        SCOPED_TRACE(tipo);
        const Erro e = erroDe([&] { empresa.Validar(tipo); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), esperado);
    }
    empresa.ObVO().Nm_Fantasia = QStringLiteral("fica");
    const Erro e = erroDe([&] { empresa.Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.fonte(), QStringLiteral("BOEmpresaUsuaria.Validar -> BOEmpresaUsuaria.Validar -> BOEmpresaUsuaria.Consultar"));
    EXPECT_EQ(empresa.ObVO().Nm_Fantasia, QStringLiteral("fica")) << "refused before anything was read";
}

TEST_F(BOEmpresaUsuariaTest, EmpresaInexistente)
{
    empresa.ObVO().setCd_PessoaUsuaria(9);
    const Erro e = erroDe([&] { empresa.Consultar(); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(EmpresaUsuaria)"));
}

// The credit policy, one customer per case, company cancellation term 30 days.
TEST_F(BOEmpresaUsuariaTest, BloqueioAutomaticoDeCredito)
{
    struct Caso {
        const char* nome;
        int32_t codigo;
        int situacao, bloqAut, canCredito;
        QString bloqueio, vencimento, saldo;
        int situacaoPagamento;
        int esperada;
    };
    const QString nulo = QStringLiteral("NULL");
    const QString dez = QStringLiteral("10");
    const Caso casos[] = {
        {"bloqueio vencido ontem", 10, 2, 1, 0, dia(-1), dia(-1), dez, 1, 3},
        {"bloqueio vencido hoje cedo", 11, 2, 1, 0, QStringLiteral("'2024-05-10 08:00:00'"), dia(-1), dez, 1, 3},
        {"bloqueio amanha", 12, 2, 1, 0, dia(1), dia(-1), dez, 1, 2},
        {"sem data de bloqueio", 13, 2, 1, 0, nulo, dia(-1), dez, 1, 2},
        {"saldo zero", 14, 2, 1, 0, dia(-1), dia(-1), QStringLiteral("0"), 1, 2},
        {"quitado", 15, 2, 1, 0, dia(-1), dia(-1), dez, 3, 2},
        {"sem bloqueio automatico", 16, 2, 0, 0, dia(-1), dia(-1), dez, 1, 2},
        {"a definir nao e bloqueado", 17, 1, 1, 0, dia(-1), dia(-1), dez, 1, 1},
        {"cancela com 30 dias", 18, 2, 0, 1, dia(-1), dia(-30), dez, 1, 4},
        {"29 dias nao cancela", 19, 2, 0, 1, dia(-1), dia(-29), dez, 1, 2},
        {"bloqueado e cancelado", 20, 2, 1, 1, dia(-1), dia(-40), dez, 1, 4},
        {"insolvente fica", 21, 5, 1, 1, dia(-1), dia(-40), dez, 1, 5},
    };
    configurarEmpresa(1, 30);
    for (const Caso& c : casos) {
        cliente(c.codigo, c.situacao, c.bloqAut, c.canCredito);
        recebivel(c.codigo, c.bloqueio, c.vencimento, nulo, c.saldo, c.situacaoPagamento);
    }
    empresa.Consultar();
    EXPECT_TRUE(empresa.RotinaDiaria());
    for (const Caso& c : casos)
        EXPECT_EQ(situacao(c.codigo), c.esperada) << c.nome;
}

// The guarantor of a qualifying receivable is blocked whatever its own flags,
// from 1 or 2 only; a customer code shared by two companies changes in both.
TEST_F(BOEmpresaUsuariaTest, AvalistaEClienteDeDuasEmpresas)
{
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    configurarEmpresa(1);
    cliente(10, 2);
    cliente(10, 2, 1, 0, 2);
    cliente(30, 1, 0);
    cliente(31, 4, 0);
    cliente(32, 2, 0);
    recebivel(10, dia(-1), dia(0), QStringLiteral("30"));
    recebivel(10, dia(-1), dia(0), QStringLiteral("31"));
    recebivel(10, dia(-1), dia(0), QStringLiteral("0"));
    empresa.Consultar();
    EXPECT_TRUE(empresa.RotinaDiaria());
    EXPECT_EQ(situacao(10), 3);
    EXPECT_EQ(situacao(10, 2), 3);
    EXPECT_EQ(situacao(30), 3);
    EXPECT_EQ(situacao(31), 4);
    EXPECT_EQ(situacao(32), 2);
}

// Off (0 or any value but 1) the routine does nothing and says so.
TEST_F(BOEmpresaUsuariaTest, RotinaDesligada)
{
    cliente(10, 2);
    recebivel(10, dia(-1));
    for (const int bloqAut : {0, 2}) {
        SCOPED_TRACE(bloqAut);
        configurarEmpresa(bloqAut);
        empresa.Consultar();
        EXPECT_FALSE(empresa.RotinaDiaria());
        EXPECT_FALSE(empresa.ExecutarRotinaDiariaPendente());
        EXPECT_EQ(situacao(10), 2);
        EXPECT_TRUE(Data::ehZero(ultimaRotinaNoBanco())) << "never stamped";
    }
}

// Once a calendar day: the day is stamped only when the routine ran, and the
// next day it runs again.
TEST_F(BOEmpresaUsuariaTest, RotinaDiariaUmaVezPorDia)
{
    configurarEmpresa(1);
    cliente(10, 2);
    recebivel(10, dia(-1));
    empresa.Consultar();

    EXPECT_TRUE(empresa.ExecutarRotinaDiariaPendente());
    EXPECT_EQ(situacao(10), 3);
    EXPECT_EQ(ultimaRotinaNoBanco(), Data::civil(hoje.date(), QTime(0, 0)));
    EXPECT_EQ(empresa.ObVO().Dt_UltimaRotinaDiaria, Data::civil(hoje.date(), QTime(0, 0)));

    cliente(11, 2);
    recebivel(11, dia(-1));
    passarPara(Data::civil(hoje.date(), QTime(23, 59)));
    EXPECT_FALSE(empresa.ExecutarRotinaDiariaPendente()) << "done for today";
    EXPECT_EQ(situacao(11), 2);

    passarPara(Data::civil(hoje.date().addDays(1), QTime(0, 1)));
    EXPECT_TRUE(empresa.ExecutarRotinaDiariaPendente());
    EXPECT_EQ(situacao(11), 3);
    EXPECT_EQ(ultimaRotinaNoBanco(), Data::civil(hoje.date().addDays(1), QTime(0, 0)));
}

// Another station ran today's routine after this one read the row: the row
// read again says so, and nothing runs.
TEST_F(BOEmpresaUsuariaTest, OutraEstacaoJaRodouHoje)
{
    configurarEmpresa(1);
    empresa.Consultar();
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimaRotinaDiaria = %1").arg(dia(0)));
    cliente(10, 2);
    recebivel(10, dia(-1));
    EXPECT_FALSE(empresa.ExecutarRotinaDiariaPendente());
    EXPECT_EQ(situacao(10), 2);
    EXPECT_EQ(empresa.ObVO().Dt_UltimaRotinaDiaria, Data::civil(hoje.date(), QTime(0, 0)));
}

// A failing block leaves the day unstamped, and the bracket the tick opened
// is closed again.
TEST_F(BOEmpresaUsuariaTest, FalhaNaoCarimbaODia)
{
    configurarEmpresa(1);
    executar(QStringLiteral("DROP TABLE ContaAReceber"));
    sistema.FecharConexao(QStringLiteral("Tela"));
    const Erro e = erroDe([&] { empresa.ExecutarRotinaDiariaPendente(); });
    EXPECT_TRUE(e.fonte().endsWith(
        QLatin1String("DALEmpresaUsuaria.BloqueiaAutomaticamenteCreditoClienteEmAtraso -> BOEmpresaUsuaria.RotinaDiaria"
                      " -> BOEmpresaUsuaria.ExecutarRotinaDiariaPendente")))
        << e.fonte().toStdString();
    EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed) << "the tick's bracket is closed";
    sistema.AbrirConexao(QStringLiteral("Tela"));
    EXPECT_TRUE(Data::ehZero(ultimaRotinaNoBanco()));
}

// A district code of 0 is never read: the district object keeps whatever it
// holds. A code naming a district reads it; another code reads again.
TEST_F(BOEmpresaUsuariaTest, BairroSegueOCodigoDaEmpresa)
{
    auto bairro = std::make_shared<BOBairro>();
    bairro->ObVO().Nm_Bairro = QStringLiteral("NUNCA LIDO");
    empresa.setObBOBairro(bairro);
    EXPECT_EQ(empresa.ObBOBairro().ObVO().Nm_Bairro, QStringLiteral("NUNCA LIDO"));

    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Nm_Bairro) VALUES (5, 'CENTRO')"));
    executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Nm_Bairro) VALUES (6, 'PRAIA')"));
    empresa.ObVO().setCd_Bairro(5);
    EXPECT_EQ(empresa.ObBOBairro().ObVO().Nm_Bairro, QStringLiteral("CENTRO"));
    empresa.ObVO().setCd_Bairro(6);
    EXPECT_EQ(empresa.ObBOBairro().ObVO().Nm_Bairro, QStringLiteral("PRAIA"));
    EXPECT_EQ(empresa.ObBOBairro().ObBOSistema(), &sistema);
}

TEST_F(BOEmpresaUsuariaTest, LogradouroSemLinhaFicaVazioSemErro)
{
    executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro) VALUES (7, 'RUA A')"));
    empresa.ObVO().setCd_Logradouro(8);
    EXPECT_EQ(empresa.ObBOLogradouro().ObVO().Cd_Logradouro, 0);
    empresa.ObVO().setCd_Logradouro(7);
    EXPECT_EQ(empresa.ObBOLogradouro().ObVO().Nm_Logradouro, QStringLiteral("RUA A"));
}

// Without a layout row (a new database's default one removed) the measures
// are 0 and nothing is raised; the next access reads again and finds the row
// once it is there. A loaded layout is kept while the company stays the same.
TEST_F(BOEmpresaUsuariaTest, LayoutAusenteDaMedidasZeroELeDeNovo)
{
    executar(QStringLiteral("DELETE FROM LayOutCamposNotaFiscalSaida"));
    executar(QStringLiteral("DELETE FROM LayOutNotaFiscalSaida"));
    const VOLayOutNotaFiscalSaida& layout = empresa.ObBOLayOutNotaFiscalSaida().ObVO();
    EXPECT_EQ(layout.Cd_PessoaUsuaria, 0);
    EXPECT_EQ(layout.Qt_LarguraPapel, 0);
    EXPECT_EQ(layout.Qt_DistanciaDoTopoPrimeiroItem, 0);

    executar(QStringLiteral("INSERT INTO LayOutNotaFiscalSaida (Cd_PessoaUsuaria, Qt_LarguraPapel, Qt_ComprimentoPapel,"
                            " Qt_DistanciaDoTopoPrimeiroItem, No_LocalNFCanhoto) VALUES (1, 11520, 16000, 95, 2)"));
    const VOLayOutNotaFiscalSaida& lido = empresa.ObBOLayOutNotaFiscalSaida().ObVO();
    EXPECT_EQ(lido.Cd_PessoaUsuaria, 1);
    EXPECT_EQ(lido.Qt_LarguraPapel, 11520);
    EXPECT_EQ(lido.Qt_DistanciaDoTopoPrimeiroItem, 95);
    EXPECT_EQ(lido.No_LocalNFCanhoto, 2);

    executar(QStringLiteral("UPDATE LayOutNotaFiscalSaida SET Qt_LarguraPapel = 1"));
    EXPECT_EQ(empresa.ObBOLayOutNotaFiscalSaida().ObVO().Qt_LarguraPapel, 11520);
}

// A refresher's own failure (not a missing row) reaches the caller under its
// label.
TEST_F(BOEmpresaUsuariaTest, FalhaDoLayoutLevaORotuloDoAtualizador)
{
    executar(QStringLiteral("DROP TABLE LayOutCamposNotaFiscalSaida"));
    executar(QStringLiteral("DROP TABLE LayOutNotaFiscalSaida"));
    const Erro e = erroDe([&] { empresa.ObBOLayOutNotaFiscalSaida(); });
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("BOEmpresaUsuaria.AtualizarLayOutNotaFiscalSaida")))
        << e.fonte().toStdString();
}

// The query members hand the data access's result on, and a failure on with
// both labels. The nozzle checks ask for the system record's company.
TEST_F(BOEmpresaUsuariaTest, ConsultaEncaminhadaEFonteDoErro)
{
    sistema.ObVO().setObVOEmpresaUsuaria(&empresa.ObVO());
    executar(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, No_TipoControleResponsabilidade) VALUES (1, 1, 2)"));
    EXPECT_TRUE(empresa.ExisteControleResponsabilidadePorDesbloqueioDeBico());
    EXPECT_FALSE(empresa.ExisteControleResponsabilidadePorTrocaTurno());
    EXPECT_EQ(empresa.ObterDataUltimoLmc(), Data::zero());

    executar(QStringLiteral("DROP TABLE Lmc"));
    const Erro e = erroDe([&] { empresa.ObterDataUltimoLmc(); });
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("DALEmpresaUsuaria.ObterDataUltimoLmc -> BOEmpresaUsuaria.ObterDataUltimoLmc")))
        << e.fonte().toStdString();
}

}  // namespace
