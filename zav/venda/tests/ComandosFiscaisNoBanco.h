#pragma once

#include "../../../processes/tests/db/DiaFiscalNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "CaixaMensagemRoteirizada.h"
#include "ComandosFiscais.h"
#include "GravadorDeLogDeErros.h"
#include "VOAtividadeEconomica.h"

// The sale screen's fiscal commands on the software printer of a station
// whose database holds its printers 1 and 2: the thermal driver bound, the
// printer number cached as the screen caches it, a fuel-selling activity,
// the point of sale's error log writer and scripted message boxes. The
// driver paces its commands on the clock, so the tests' clock only moves on.
class ComandosFiscaisNoBanco : public DiaFiscalNoBanco {
protected:
    void preparar() override
    {
        DiaFiscalNoBanco::preparar();
        for (const char* pasta : {"Fiscal/ECF/MF", "Fiscal/ECF/MFD"})
            QDir().mkpath(compartilhada + QLatin1Char('/') + QLatin1String(pasta));
        gravador.setObBOSistema(&sistema);
        atividade.ObVO().Ic_VendeCombustiveis = true;
        comandos = std::make_unique<ComandosFiscais>(sistema, atividade, *driver, cupom, gravador);
        // As the screen's load does.
        comandos->setNo_CheckOut(driver->No_CheckOut());
        ASSERT_TRUE(comandos->ConfereSerieEGTdoECF());
    }

    void modeloDaImpressora(int modelo)
    {
        executar(QStringLiteral("UPDATE ECF SET Cd_ModeloECF = %1 WHERE No_Impressora = 1").arg(modelo));
    }
    // A coupon of printer 1 stored for that movement day.
    void cupomDoDia(int numero, const QDate& dia, const Currency& gt = Currency())
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Dt_Movimento, Vl_GTotal, Ic_Excluido) VALUES (1, 1, %1, '%2', '%2', "
                                "%3, 0)")
                     .arg(numero)
                     .arg(dia.toString(QStringLiteral("yyyy-MM-dd 00:00:00")), gt.paraTextoSql()));
    }
    // The printer's tape so far.
    QString bobina() const
    {
        return Cp1252::decodificar(teste::conteudo(ecf.arquivoBobina()));
    }
    // The point of sale's error log of that day.
    QString logDaVenda(const QDate& dia) const
    {
        return Cp1252::decodificar(teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                                   + dia.toString(QStringLiteral("yyyy-MM-dd"))
                                                   + QStringLiteral("ZAV.log")));
    }

    GravadorDeLogDeErros gravador{Programa::PontoDeVenda, QStringLiteral("Vexo - ZAV"), QStringLiteral("ZAV")};
    BOAtividadeEconomica atividade;
    teste::CaixaMensagemRoteirizada caixa;
    std::unique_ptr<ComandosFiscais> comandos;
};
