#pragma once

#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"

// The worked fuel-book day with every sale item writing off its own
// dispensing, its code and its litres: items 2 to 5 dispensings 1 to 4 and
// items 6 to 8 dispensings 6 to 8 (5 is the calibration), all on coupon 1 of
// printer 1. Nozzle 1 runs 10,000 -> 10,100 (1), 10,250 (4), 10,500 (6);
// nozzle 2 20,000 -> 20,200 (2), 20,220 (5), 20,420 (7); nozzle 3 30,000 ->
// 30,150 (3), 30,300 (8). Shop product 20 "OLEO 1L" is not sold at a pump.
class AbastecimentosDoDiaDeTeste : public DiaDoLivroDeTeste {
protected:
    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Abastecimento = "
                                "CASE WHEN No_Item < 6 THEN No_Item - 1 ELSE No_Item END"));
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Qt_Unidade = (SELECT Qt_Litros FROM Abastecimento "
                                "WHERE Abastecimento.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria "
                                "AND Abastecimento.Cd_Abastecimento = ItemCupomFiscal.Cd_Abastecimento)"));
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                                "Cd_GrupoProduto) VALUES (1, 20, 'OLEO 1L', 0, 1, 1)"));
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(31);
    }

public:
    // The nozzle's last dispensing of 30/03, ending at its closing totaliser.
    void leituraAnterior(int bico, double encerrante) { abastecimento(1, bico, dia(30), 22, 10, 5.899, encerrante, false); }
    // A dispensing of 31/03 after the fixture's, on a code of its own.
    void abastecimentoComCodigo(int32_t codigo, int bico, double litros, double encerrante)
    {
        abastecimento(1, bico, dia(31), 20, litros, 5.899, encerrante, false);
        executar(QStringLiteral("UPDATE Abastecimento SET Cd_Abastecimento = %1 WHERE Cd_Abastecimento = %2")
                     .arg(codigo)
                     .arg(m_abastecimentos));
    }
    // A coupon of the day (or of another) that the fixture does not have.
    void cupom(int32_t numero, int d = 31)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                                "VALUES (1, 1, %1, %2)")
                     .arg(numero)
                     .arg(sql(d)));
    }
    // An item of that coupon; abastecimento 0 carries no dispensing code.
    void item(int32_t cupom, int numero, int32_t produto, double quantidade, int32_t abastecimento, int d = 31)
    {
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Cd_Abastecimento) VALUES "
                                "(1, 1, %1, %2, %3, %4, %5, %6)")
                     .arg(cupom)
                     .arg(sql(d))
                     .arg(numero)
                     .arg(produto)
                     .arg(quantidade)
                     .arg(abastecimento == 0 ? QStringLiteral("NULL") : QString::number(abastecimento)));
    }
    // Cancelled as the point of sale cancels: flagged, its ledger entry and
    // dispensing cleared; a whole coupon with every item.
    void cancelarItem(int32_t cupom, int numero)
    {
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Ic_Excluido = 1, Cd_LancamentoCardex = NULL, "
                                "Cd_Abastecimento = NULL WHERE No_CupomFiscal = %1 AND No_Item = %2")
                     .arg(cupom)
                     .arg(numero));
    }
    void cancelarCupom(int32_t cupom)
    {
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Ic_Excluido = 1, Cd_LancamentoCardex = NULL, "
                                "Cd_Abastecimento = NULL WHERE No_CupomFiscal = %1")
                     .arg(cupom));
        executar(QStringLiteral("UPDATE CupomFiscal SET Ic_Excluido = 1 WHERE No_CupomFiscal = %1").arg(cupom));
    }
    Variant doAbastecimento(int32_t codigo, const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Abastecimento WHERE Cd_Abastecimento = %2")
                       .arg(QLatin1String(coluna))
                       .arg(codigo));
    }
    Variant doBico(int bico, const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Bomba WHERE Cd_Bomba = %2").arg(QLatin1String(coluna)).arg(bico));
    }
    Variant doItem(int32_t cupom, int numero, const char* coluna)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = %2 AND No_Item = %3")
                       .arg(QLatin1String(coluna))
                       .arg(cupom)
                       .arg(numero));
    }

    BOFecDiario fechamento;
};
