/*
 * Runs sales notes and receipts through their business objects and reads the outcome back with
 * plain SQL. The setup stores a product and a receipt type for company 1, then hands one system
 * object to both business objects. The note test follows a single record from numbering, through
 * an item, to cancellation. The receipt test refills one record for three cases and counts the
 * coupon links each leaves behind.
 */
#include "BancoDoNegocio.h"
#include "Data.h"

#include "BOEmpresaUsuaria.h"
#include "BOItemNotaSaida.h"
#include "BONotaSaida.h"
#include "BORecebimento.h"
#include "DialetoSql.h"
#include "TiposDeRecebimento.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemNotaSaida.h"
#include "VONotaSaida.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"

namespace {

const QDateTime dia = Data::civil(QDate(2024, 3, 5), QTime(0, 0));

class NotaSaidaERecebimentoTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // Product 10 and receipt type 5 are the codes the tests below refer to, so a change here
        // has to be made there too.
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo) "
                                "VALUES (1, 10, 'OLEO', 1)"));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        recebimentos::gravarTipo(sistema, 5, QStringLiteral("DINHEIRO"));
        nota.setObBOSistema(&sistema);
        recebimento.setObBOSistema(&sistema);
    }

    int contar(const QString& sql) { return ler(sql).paraLong(); }

    BONotaSaida nota;
    BORecebimento recebimento;
};

TEST_F(NotaSaidaERecebimentoTest, NotaNovaNumeradaPeloSequenciadorECanceladaComSeusItens)
{
    VONotaSaida& n = nota.ObVO();
    n.Cd_PessoaUsuaria = 1;
    n.setCd_TipoNF(3);
    n.Dt_Emissao = dia;
    n.Cd_Operacao = OperacaoNotaCupom;
    nota.Salvar();
    // Copied because n is the live record inside nota: the second Salvar must leave this number
    // alone instead of drawing another.
    const int32_t numero = n.No_Nota;
    EXPECT_GT(numero, 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM NotaSaida WHERE No_Nota = %1").arg(numero)), 1);

    VOItemNotaSaida& i = nota.ObBOItemNotaSaida().ObVO();
    i.Cd_PessoaUsuaria = 1;
    i.setCd_TipoNF(3);
    // The item is tied to its note by company, note type and number, so it can only be filled
    // after the first Salvar has assigned the number.
    i.No_Nota = numero;
    i.No_Item = 1;
    i.setCd_Produto(10);
    i.Qt_Unidade = 2;
    i.Vl_UnitVenda = Currency::deInteiro(5);
    nota.ObBOItemNotaSaida().Incluir();
    nota.Salvar();
    EXPECT_EQ(n.No_Nota, numero);

    // A logical delete keeps the note's row, flagged as cancelled, while its item rows really go.
    nota.Excluir(CdTipoExclusaoLogica);
    EXPECT_NE(ler(QStringLiteral("SELECT Ic_Cancelada AS v FROM NotaSaida WHERE No_Nota = %1").arg(numero)).paraLong(),
              0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemNotaSaida")), 0);
}

TEST_F(NotaSaidaERecebimentoTest, RecebimentoDeVendaLigadoAoCupom)
{
    // Only document type 20 with an empty document text gets a coupon link, although the coupon
    // fields are filled in all three cases: 3 receipts, 1 + 0 + 0 = 1 link.
    const struct {
        uint8_t docDebito;
        const char* documento;  // a cash supply's is "SUPRIMENTO"
        int vinculos;
    } casos[] = {{20, "", 1}, {20, "SUPRIMENTO", 0}, {10, "", 0}};
    int total = 0;
    for (const auto& caso : casos) {
        VORecebimento& r = recebimento.ObVO();
        r.Default();
        r.Cd_PessoaUsuaria = 1;
        r.Tp_DocDebito = caso.docDebito;
        r.Nm_IdDocumentoRec = QLatin1String(caso.documento);
        r.Ic_Suprimento = !r.Nm_IdDocumentoRec.isEmpty();
        r.setCd_TipoRecebimento(5);
        r.Vl_Recebimento = Currency::deInteiro(12);
        r.Dt_Recebimento = dia;
        VORecebimentoCupom& cupom = *r.ObVORecebimentoCupom();
        cupom.No_Impressora = 1;
        cupom.No_CupomFiscal = 4600;
        cupom.Dt_Emissao = dia;
        EXPECT_TRUE(recebimento.Incluir(false));
        total += caso.vinculos;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_Recebimento = %1")
                             .arg(r.No_Recebimento())),
                  caso.vinculos);
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), 3);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom")), total);
}

}  // namespace
