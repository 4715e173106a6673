/*
 * Gives tests a coupon object tied to the test system, with short ways to fill it, sell on it,
 * link receipts to it and read its rows back. Sales go through the coupon object, while receipts
 * are inserted by plain SQL and pass none of its rules. The coupon is only in memory after SetUp,
 * so a test must store it before reading its row.
 */
#pragma once

#include "VendaDeItemDeTeste.h"

#include "BOCupomFiscal.h"
#include "VOCupomFiscal.h"

// The sale database with the company's stock start stored too (the coupon's
// validation reads the company again), and coupon 4600 of printer 1 on
// 05/03/2024 held, not stored, in a coupon object: settled without invoice,
// sold at 10:00.
class CupomDeTeste : public VendaDeItemDeTeste {
protected:
    static constexpr int32_t numero = 4600;

    void SetUp() override
    {
        VendaDeItemDeTeste::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_InicialContEstoque = %1")
                     .arg(DialetoSql::date(produtos::dia(1))));
        cupom.setObBOSistema(&sistema);
        gravarEventos(cupom, eventos);
        preencherCupom(cupom.ObVO(), numero);
    }

    // Default comes first so that an object already used for another coupon keeps nothing of it.
    static void preencherCupom(VOCupomFiscal& vo, int32_t No_CupomFiscal, const QString& hora = QStringLiteral("10:00:00"))
    {
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.No_Impressora = 1;
        vo.No_CupomFiscal = No_CupomFiscal;
        vo.setDt_Emissao(produtos::dia(5));
        vo.Dt_Movimento = produtos::dia(5);
        vo.Hr_Emissao = hora;
        vo.Tp_Venda = Tp_VendaAcertadaSemEmissaoNF;
    }

    // Sells `quantidade` of the product as the coupon's next item.
    bool vender(int32_t produto, double quantidade, uint8_t noItem, int32_t abastecimentoVendido = 0)
    {
        // The item takes its number from the coupon held at that moment, so this also works after
        // the object is given another coupon.
        preencher(cupom.ObBOItemCupomFiscal(), produto, quantidade, noItem, cupom.ObVO().No_CupomFiscal,
                  abastecimentoVendido);
        return cupom.VenderItem(true);
    }

    // A cash receipt of `valor` linked to the coupon.
    void receber(int32_t noRecebimento, const char* valor, int32_t No_CupomFiscal = numero)
    {
        // `valor` goes into the SQL unquoted, so it must be a plain number with a decimal point,
        // such as "120".
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                "Vl_Recebimento, Tp_DocDebito, Dt_Recebimento) VALUES (1, %1, 5, %2, 20, %3)")
                     .arg(noRecebimento)
                     .arg(QLatin1String(valor), DialetoSql::date(produtos::dia(5))));
        // Company 1, printer 1 and day 5 repeat the key set by preencherCupom; the link would miss
        // the coupon if they differed.
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                     .arg(No_CupomFiscal)
                     .arg(DialetoSql::date(produtos::dia(5)))
                     .arg(noRecebimento));
    }

    // `campo` is pasted in as a column name, and the row is found by coupon number alone.
    Variant doCupom(const char* campo, int32_t No_CupomFiscal = numero)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM CupomFiscal WHERE No_CupomFiscal = %2")
                       .arg(QLatin1String(campo))
                       .arg(No_CupomFiscal));
    }
    // Leaves out items that are still stored but marked as deleted.
    int itensVivos(int32_t No_CupomFiscal = numero)
    {
        return contar(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = %1 "
                                     "AND Ic_Excluido = 0")
                          .arg(No_CupomFiscal));
    }

    BOCupomFiscal cupom;
    QStringList eventos;
};
