/*
 * Checks the lists of pending dispensings, the company's nozzle list and the choice of the next
 * dispensing to settle automatically. One set of rows is written before each test, and every row
 * differs from the others in a way that some query must respect: company, nozzle, shift, settled
 * flag or end time. Results are turned into short texts, so one comparison covers which rows came,
 * their order and their joined columns.
 */
#include "BancoComCatalogo.h"
#include "LinhasDoPatio.h"

#include "DALAbastecimento.h"
#include "DALAbastecimentos.h"
#include "DALBombas.h"

namespace {

// Company 1's nozzles A1 (sold by this computer) and B2 (by another one);
// company 2's nozzle C3, which company 1 lacks. Ana's user issues coupons,
// Bia's does not; shift 5 is Ana's, 6 Bia's, 99 has no row. The fake clock
// stands at 2024-03-01 14:00:00.
class PendenciasTest : public BancoComDAL<DALAbastecimentos> {
protected:
    void dados() override
    {
        const patio::Executar ex = [this](const QString& sql) { executar(sql); };
        // Kept in a named variable because the nozzle rows take a bare pointer into it; a
        // temporary would be gone before they are written.
        const QByteArray computador = VOSistema::Nm_Computador().toLatin1();
        patio::empresa(ex, 2);
        patio::bomba(ex, {.codigo = 1, .endereco = "A1", .computador = computador.constData()});
        patio::bomba(ex, {.codigo = 2, .endereco = "B2", .computador = "OUTRO"});
        patio::bomba(ex, {.empresa = 2, .codigo = 9, .endereco = "C3", .computador = computador.constData()});
        patio::funcionario(ex, 30, "ANA", 1, true);
        patio::funcionario(ex, 31, "BIA", 2, false);
        patio::caixa(ex, 5, 30);
        patio::caixa(ex, 6, 31);
        const auto a = [&](patio::Abastecimento linha) { patio::abastecimento(ex, linha); };
        // With the clock at 14:00:00 this one ended 300 seconds ago and row 6 ended 600 seconds
        // ago. Row 6 is the one pending at A1 without the automatic mark, which the cut-off cases
        // rely on.
        a({.codigo = 1, .endereco = "A1", .termino = "2024-03-01 13:55:00", .caixa = 5, .automatica = true});
        a({.codigo = 2, .endereco = "A1", .termino = "2024-03-01 11:00:00", .caixa = 5, .baixado = true,
           .automatica = true});
        a({.codigo = 3, .endereco = "A1", .termino = "2024-03-01 12:03:00", .caixa = 6, .automatica = true});
        a({.codigo = 4, .endereco = "C3", .termino = "2024-03-01 12:04:00", .caixa = 5, .automatica = true});
        a({.codigo = 5, .endereco = "A1", .termino = "2024-03-01 12:05:00", .caixa = 99, .automatica = true});
        a({.codigo = 6, .endereco = "A1", .termino = "2024-03-01 13:50:00", .caixa = 5});
        a({.empresa = 2, .codigo = 7, .endereco = "C3", .termino = "2024-03-01 11:00:00", .caixa = 5,
           .automatica = true});
        a({.codigo = 8, .endereco = "B2", .termino = "2024-03-01 12:08:00", .caixa = 5, .automatica = true});
    }

    // Each row as "code:nozzle:employee", a null as "-".
    static QStringList linhas(db::Recordset& rs)
    {
        const auto texto = [&](const char* campo) {
            const Variant v = rs.valor(QLatin1String(campo));
            return v.ehNull() ? QStringLiteral("-") : v.paraString();
        };
        QStringList lista;
        // Reading moves the recordset to its end, so a second call on the same one gives an empty
        // list. Take RecordCount or other values first.
        for (; !rs.Eof(); rs.MoveNext())
            lista << texto("Cd_Abastecimento") + QLatin1Char(':') + texto("Cd_Bomba") + QLatin1Char(':')
                         + texto("Cd_Funcionario");
        return lista;
    }
};

TEST_F(PendenciasTest, PendentesPorTerminoDaEmpresaComBicoECaixaQuandoHa)
{
    db::Recordset& todos = dal.ConsultarAbastecimentoPendentesRs();
    // Detached: still read once the connection is closed.
    sistema.FecharConexao(QStringLiteral("Teste"));
    EXPECT_EQ(todos.RecordCount(), 6);
    // Latest end first, from 13:55 down to 12:03. Row 2 is settled and row 7 is company 2's, so
    // six of the eight remain. Row 5 has no shift row and row 4 no nozzle in this company; both
    // are still listed, with a dash.
    EXPECT_EQ(linhas(todos), (QStringList{"1:1:30", "6:1:30", "8:2:30", "5:1:-", "4:-:30", "3:1:31"}));
    sistema.AbrirConexao(QStringLiteral("Teste"));

    // False turns the order round, oldest end first. Filtering by employee 30 also drops row 5,
    // whose shift leads to no employee.
    EXPECT_EQ(linhas(dal.ConsultarAbastecimentoPendentesRs(30, false)),
              (QStringList{"4:-:30", "8:2:30", "6:1:30", "1:1:30"}));
    EXPECT_EQ(linhas(dal.ConsultarAbastecimentoPendentesRs(31)), (QStringList{"3:1:31"}));
}

TEST_F(PendenciasTest, PendentesPorCodigo)
{
    // The highest code comes first, and the rows are the same six as in the order by end.
    EXPECT_EQ(linhas(dal.ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs()),
              (QStringList{"8:2:30", "6:1:30", "5:1:-", "4:-:30", "3:1:31", "1:1:30"}));
}

TEST_F(PendenciasTest, BicosDaEmpresaPorNumero)
{
    DALBombas bombas;
    bombas.setObVOSistema(&sistema);
    db::Recordset& rs = bombas.ConsultarTodasRs();
    QStringList enderecos;
    for (; !rs.Eof(); rs.MoveNext())
        enderecos << rs.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString();
    // C3 is missing because it belongs to company 2, although it is set to this same computer.
    EXPECT_EQ(enderecos, (QStringList{"A1", "B2"}));
}

struct CasoDeBaixaAutomatica {
    const char* nome;
    bool semBaixaAutomatica;
    int32_t segundos;
    QString oferecido;  // "" for none
};

// Only a pending dispensing of this computer's nozzle, in a shift whose
// user issues coupons, is offered; the cut-off itself is included.
TEST_F(PendenciasTest, ProximoDaBaixaAutomatica)
{
    // With 600 seconds the cut-off is 13:50:00, exactly when row 6 ended, so it qualifies and
    // comes before row 1, which ended later. With 601 the cut-off is 13:49:59, row 6 is too recent
    // and row 1 is offered.
    const std::vector<CasoDeBaixaAutomatica> casos{
        {"so marcados", false, 0, "1:1:30"},
        {"no corte, incluido", true, 600, "6:1:30"},
        {"um segundo antes do corte", true, 601, "1:1:30"},
    };
    DALAbastecimento abastecimento;
    abastecimento.setObVOSistema(&sistema);
    for (const CasoDeBaixaAutomatica& caso : casos) {
        SCOPED_TRACE(caso.nome);
        empresa.Ic_BaixarAbastecimentoSemBaixaAutomatica = caso.semBaixaAutomatica;
        empresa.Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica = caso.segundos;
        db::Recordset rs = abastecimento.ConsultarProximoAbastecimentosBaixaAutomatica();
        // One row is returned even when two qualify, as rows 1 and 6 do in the second case.
        EXPECT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(linhas(rs), QStringList{caso.oferecido});
    }
    // Rows 3, 4, 5 and 8 are still pending but none may be offered: Bia's user issues no coupons,
    // C3 is not a nozzle of this company, shift 99 has no row and B2 belongs to another computer.
    executar(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento IN (1, 6)"));
    EXPECT_TRUE(abastecimento.ConsultarProximoAbastecimentosBaixaAutomatica().Eof());
    EXPECT_TRUE(aberta()) << "the caller's connection stays open";
}

}  // namespace
