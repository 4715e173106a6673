/*
 * Prepares the database and an item object for tests that sell one coupon item, either from the
 * shop or from the pump. SetUp builds on the base fixture's database, then adds products, the
 * coupon and the link between item and system object. A test fills the object's record with
 * preencher, runs the operation it wants, and reads the stored row back through doItem or baixado.
 * The coupon, its items and the dispensings share day 5, so the keys agree.
 */
#pragma once

#include "EstoqueDeTeste.h"

#include "BOItemCupomFiscal.h"
#include "DialetoSql.h"

// The stock database with the company keeping stock from 01/03/2024, a shop
// product 10 (stock 50, sold at sale point 1) and a fuel 20 (stock 1000,
// sold at the pump), both taxed at 17.5 %, coupon 4521 of printer 1 on
// 05/03/2024, and an item object on the system object.
class VendaDeItemDeTeste : public EstoqueDeTeste {
protected:
    static constexpr int32_t loja = 10, combustivel = 20;

    void SetUp() override
    {
        // A skip in the base SetUp returns only from that function, so the flag is tested here
        // before more rows are written.
        EstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        empresa().Dt_InicialContEstoque = produtos::dia(1);
        produto(loja, 50, 3.0, 5.0);
        produto(combustivel, 1000, 4.0, 5.0);
        // Both products must exist by now, because this statement has no WHERE; the next one then
        // overrides the fraction flag for the fuel alone.
        executar(QStringLiteral("UPDATE Produto SET No_SitTributaria = '00', Ic_Ativo = 1, Ic_PermitidoVenderFracaoDeUnidade = 0"));
        executar(QStringLiteral("UPDATE Produto SET Fl_VendBomba = 1, Ic_PermitidoVenderFracaoDeUnidade = 1 "
                                "WHERE Cd_Produto = %1").arg(combustivel));
        executar(QStringLiteral("UPDATE NaturezaProduto SET Cd_CFOPVendaEstadual = '5102', Cd_CompCFOPVendaEstadual = '01'"));
        cupom(4521);
        item.setObBOSistema(&sistema);
    }

    void cupom(int32_t numero)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento) VALUES (1, 1, %1, %2, %2)")
                     .arg(numero)
                     .arg(DialetoSql::date(produtos::dia(5))));
    }

    // A dispensing of `litros` at 5.00 a litre, open unless said otherwise.
    void abastecimento(int32_t codigo, double litros, bool baixado = false)
    {
        // The total is derived from the litres, so 20 litres are stored with Vl_Total 100.
        executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, No_EncerranteFechamento, "
                                "Dt_Termino, De_EnderecoLogicoBico, Vl_Preco, Vl_Total, Cd_Caixa, Tp_OrigemRegistro, "
                                "No_TipoPagamento, Ic_Baixado) VALUES (1, %1, 1000, %2, '01', 5, %3, 1, 1, 1, %4)")
                     .arg(codigo)
                     .arg(DialetoSql::date(produtos::dia(5)), DialetoSql::number(litros * 5),
                          DialetoSql::boolean(baixado)));
    }

    // Fills the item object's record with a complete sale of the product.
    VOItemCupomFiscal& preencher(BOItemCupomFiscal& bo, int32_t produto, double quantidade, uint8_t noItem = 1,
                                 int32_t numero = 4521, int32_t abastecimentoVendido = 0)
    {
        VOItemCupomFiscal& vo = bo.ObVO();
        // Default comes first so that nothing set for an earlier sale stays in the reused record.
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 1;
        vo.No_CupomFiscal = numero;
        vo.Dt_Emissao = produtos::dia(5);
        vo.No_Item = noItem;
        vo.setCd_Produto(produto);
        vo.Qt_Unidade = quantidade;
        vo.Vl_UnitTabela = Currency::deInteiro(5);
        vo.Vl_UnitVenda = Currency::deInteiro(5);
        vo.No_SitTributaria = QStringLiteral("00");
        vo.Cd_Unidade = QStringLiteral("UN");
        vo.No_TribIcms = QStringLiteral("T");
        vo.Tx_Icms = 17.5f;
        vo.Tx_BaseCalculo = 100;
        // Only the shop product names a sale point; the fuel gets 0 here and is tied to its
        // dispensing by the field below.
        vo.Cd_PonVen = produto == loja ? 1 : 0;
        vo.Cd_Abastecimento = abastecimentoVendido;
        return vo;
    }

    Variant doItem(const char* campo, int noItem = 1)
    {
        // Reads coupon 4521 alone, so an item filled with another numero is not found here. The
        // field name goes in as a column and must be a literal of the test.
        return ler(QStringLiteral("SELECT %1 AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 4521 AND No_Item = %2")
                       .arg(QLatin1String(campo))
                       .arg(noItem));
    }
    bool baixado(int32_t abastecimento)
    {
        return ler(QStringLiteral("SELECT Ic_Baixado AS v FROM Abastecimento WHERE Cd_Abastecimento = %1")
                       .arg(abastecimento))
                   .paraLong()
               != 0;
    }

    BOItemCupomFiscal item;
};
