/*
 * Checks the query that lists a shift's receipts of one type not yet taken by a withdrawal. The
 * fixture plants seven receipts, of which 11 and 13 qualify, and each of the others fails one
 * condition. The query runs on a connection that must already be open.
 */
#include "BancoComCatalogo.h"

#include "DALRecebimentos.h"
#include "VOCaixa.h"
#include "VOTipoRecebimento.h"

namespace {

using teste::erroDe;

class DALRecebimentosTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        // A skip raised in the base's SetUp ends only that function, so without this check the
        // inserts would still run.
        if (IsSkipped())
            return;
        lista.setObVOSistema(&sistema);
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        // Shift 4, type 5: 13 and 11 from two printers' sales, 12 already
        // withdrawn, 14 with a Null withdrawal; 15 of type 6, 16 of shift 9,
        // 17 of company 2.
        inserir(1, 13, 4, 5, "0");
        // Goes in after 13, so the expected order 11, 13 shows sorting by number, not the order of
        // insertion.
        inserir(1, 11, 4, 5, "0");
        inserir(1, 12, 4, 5, "3");
        inserir(1, 14, 4, 5, "NULL");
        inserir(1, 15, 4, 6, "0");
        inserir(1, 16, 9, 5, "0");
        inserir(2, 17, 4, 5, "0");
        caixa.Cd_Caixa = 4;
        tipo.Cd_TipoRecebimento = 5;
    }

    // The withdrawal is given as a piece of SQL so that NULL can be written as well as a number;
    // the query takes 0 as not withdrawn but leaves Null out.
    void inserir(int32_t empresa, int32_t numero, int32_t caixaDoRecebimento, int32_t tipoDoRecebimento,
                 const char* sangria)
    {
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, "
                                "Cd_TipoRecebimento, No_Sangria) VALUES (%1, %2, %3, %4, %5)")
                     .arg(empresa)
                     .arg(numero)
                     .arg(caixaDoRecebimento)
                     .arg(tipoDoRecebimento)
                     .arg(QLatin1String(sangria)));
    }

    DALRecebimentos lista;
    VOCaixa caixa;
    VOTipoRecebimento tipo;
};

TEST_F(DALRecebimentosTest, NaoSangradosDoCaixaETipoPorNumero)
{
    // The printer doesn't narrow the list: 0, 1 and 2 give the same two receipts.
    for (const uint8_t impressora : {0, 1, 2}) {
        SCOPED_TRACE(impressora);
        db::Recordset& rs = lista.ConsultarRecebimentosNaoSangradosDoCaixa(caixa, tipo, impressora);
        QList<int64_t> numeros;
        for (; !rs.Eof(); rs.MoveNext())
            numeros << rs.valor(QStringLiteral("No_Recebimento")).paraLong();
        EXPECT_EQ(numeros, (QList<int64_t>{11, 13}));
    }
    // A shift without receipts gives a recordset already at its end, not an error.
    caixa.Cd_Caixa = 8;
    EXPECT_TRUE(lista.ConsultarRecebimentosNaoSangradosDoCaixa(caixa, tipo, 0).Eof());
}

TEST_F(DALRecebimentosTest, SemConexaoFalhaComAFonte)
{
    // Unlike ExisteLancamentoDocumento, this query doesn't open a connection for itself, so a
    // closed one has to surface as an error naming the method. It is opened again below.
    sistema.FecharConexao(QStringLiteral("Teste"));
    const Erro e = erroDe([&] { lista.ConsultarRecebimentosNaoSangradosDoCaixa(caixa, tipo, 0); });
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> DALRecebimentos.ConsultarRecebimentosNaoSangradosDoCaixa")))
        << e.fonte().toStdString();
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

}  // namespace
