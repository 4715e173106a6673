#pragma once

#include "../../../tests/db/BancoDoNegocio.h"

#include "BOEmpresaUsuaria.h"
#include "Currency.h"
#include "Data.h"
#include "ImpressoraFiscal.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <vector>

// The software printer on drive C of a station whose database holds the
// user company 1 and its printers 1 and 2 (serials "BE0000SIM000001" and
// "BE0000SIM000002", enciphered), with the thermal driver bound to printer 1.
class DiaDaImpressoraNoBanco : public BancoDoNegocio {
protected:
    DiaDaImpressoraNoBanco()
        : driveC(pasta.caminho(QStringLiteral("c"))),
          m_driveC("VEXO_DRIVE_C", driveC),
          ecf(pasta.caminho(QStringLiteral("ecf")), driveC)
    {
        QDir().mkpath(driveC);
        m_bibliotecaAnterior = BibliotecaECF::instalar(&ecf);
    }

    ~DiaDaImpressoraNoBanco() override { BibliotecaECF::instalar(m_bibliotecaAnterior); }

    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObVO().No_Ecf = 1;
        for (int numero : {1, 2}) {
            QString serie = QStringLiteral("BE0000SIM00000%1").arg(numero);
            executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie, "
                                    "No_SerieCriptografadaBLOWFISH) VALUES (1, %1, '%2', '%3')")
                         .arg(numero)
                         .arg(serie, sistema.Encriptar(serie)));
        }
        driver = ImpressoraFiscal::criar(ModeloECFBematechMP2000FITH);
        driver->setObBOSistema(&sistema);
    }

    // A coupon of one item, paid in cash.
    void vender(int reais, const QString& tributacao) { venderCupom({{Currency::deInteiro(reais), tributacao}}); }

    struct ItemDoCupom {
        Currency valor;
        QString tributacao;
        bool cancelado = false;    // right after its sale
    };
    // A coupon of those items with its discount or surcharge, paid in cash.
    void venderCupom(const std::vector<ItemDoCupom>& itens, const Currency& desconto = Currency(),
                     const Currency& acrescimo = Currency())
    {
        driver->AbrirCupomFiscal(QString(), QString(), QString());
        Currency total = acrescimo - desconto;
        for (const ItemDoCupom& item : itens) {
            driver->VenderItemPP(1, Currency::deInteiro(1), item.valor, QStringLiteral("ITEM"), item.tributacao);
            if (item.cancelado)
                driver->CancelarVendaItemAnterior();
            else
                total += item.valor;
        }
        driver->IniciarFechamentoDeCupom(desconto, acrescimo);
        ASSERT_TRUE(driver->LancarRecebimento(QStringLiteral("Dinheiro"), total));
        QString mensagem;
        ASSERT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));
    }

    RelogioFalso relogio{Data::civil(QDate(2026, 12, 17), QTime(20, 0))};
    QString driveC;

private:
    teste::VariavelDeAmbiente m_driveC;
    BibliotecaECF* m_bibliotecaAnterior = nullptr;

protected:
    SimuladorECF ecf;
    std::unique_ptr<ImpressoraFiscal> driver;
};
