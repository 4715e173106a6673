#pragma once

#include "../../venda/tests/TelaDeVendaNoBanco.h"

#include "BOEmpresaUsuaria.h"
#include "ChaveEADDeTeste.h"
#include "Principal.h"
#include "VOEmpresaUsuaria.h"

#include <QAction>
#include <QDir>

// The main window's printer commands over the station's software printer,
// a cashier logged in, the files' signing key in the settings; the sale
// screen is the window's own.
class MenuFiscal : public TelaDeVendaNoBanco {
protected:
    using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

    static inline const QDate hoje{2024, 3, 5};

    static Caixa erro(const QString& descricao)
    {
        return {descricao, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical};
    }
    static Caixa aviso(const QString& texto)
    {
        return {texto, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbExclamation};
    }

    void SetUp() override
    {
        TelaDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        chave.configurar(pasta.caminho());
        // The shared folders the program's start makes, the day's movement
        // files among them.
        const QString compartilhada = pasta.caminho(QStringLiteral("compartilhada"));
        QDir().mkpath(compartilhada);
        Vexo::ObBOSistema().ObVO().Ds_PathArquivos = compartilhada;
        ASSERT_TRUE(Vexo::VerificarExistenciaTodosDiretorios());
        principal = std::make_unique<Principal>();
        principal->setEncerrar([] {});
        Vexo::setIc_UsuarioLogado(true);
        Vexo::ObBOUsuario().ObVO().FlMCupomFiscal_I = Fl_OpcaoPermitida;
    }
    void TearDown() override
    {
        principal.reset();
        TelaDeVendaNoBanco::TearDown();
    }

    void acionar(const char* entrada) { principal->findChild<QAction*>(QLatin1String(entrada))->trigger(); }
    bool habilitado(const char* menu) const
    {
        return principal->findChild<QAction*>(QLatin1String(menu))->isEnabled();
    }
    // Coupons sold on the printer and stored with the printer's grand total,
    // which the company accepts as the printer record's.
    void vendasDoDia()
    {
        ImpressoraFiscal& driver = principal->CarregarCupomFiscal().mObBOImpressora();
        for (int reais : {30, 12}) {
            driver.AbrirCupomFiscal(QString(), QString(), QString());
            driver.VenderItemPP(1, Currency::deInteiro(1), Currency::deInteiro(reais), QStringLiteral("DIESEL"),
                                QStringLiteral("FF"));
            driver.IniciarFechamentoDeCupom(Currency(), Currency());
            ASSERT_TRUE(driver.LancarRecebimento(QStringLiteral("Dinheiro"), Currency::deInteiro(reais)));
            QString mensagem;
            ASSERT_TRUE(driver.TerminarFechamentoDeCupom(mensagem));
        }
        executarNoBanco({QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                        "Dt_Emissao, Dt_Movimento, Vl_GTotal, Ic_Excluido, Ic_CupomConcluido) VALUES "
                                        "(1, 1, %1, '2024-03-05 00:00:00', '2024-03-05 00:00:00', 42, 0, 1)")
                             .arg(ecf.estado().coo)});
        Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Ic_ConfirmarDiferencaGtEcfEmCupons = true;
    }
    int leiturasX() const { return int(ecf.funcoesChamadas().count(QStringLiteral("LeituraX"))); }

    teste::ChaveEADDeTeste chave;
    std::unique_ptr<Principal> principal;
};

