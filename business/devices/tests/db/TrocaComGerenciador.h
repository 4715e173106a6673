#pragma once

#include "../../../tests/db/BancoDoNegocio.h"
#include "../../../tests/db/TiposDeRecebimento.h"
#include "RegistroNoBanco.h"

#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOModuloLog.h"
#include "BOTEF.h"
#include "CaixaMensagemRoteirizada.h"
#include "GerenciadorCartaoSimulado.h"
#include "ImpressoraFiscal.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"
#include "VariavelDeAmbiente.h"
#include "registroTEF.h"

#include <QDir>
#include <QFile>

// A station with its card managers simulated in its drive C folder (they
// act when a wait yields, on the fake clock), the software printer with a
// driver bound as the sale screen binds it, and a database of the engine
// under test.
class TrocaComGerenciador : public BancoDoNegocio {
protected:
    using Roteiro = GerenciadorCartaoSimulado::Roteiro;
    using G = GerenciadorCartaoSimulado::Gerenciador;

    struct Mensagem {
        QString texto;
        QString titulo;
        int segundos;   // -1: MostrarMensagem
        bool operator==(const Mensagem&) const = default;
    };

    TrocaComGerenciador()
        : driveC(pasta.caminho(QStringLiteral("c"))),
          m_driveC("VEXO_DRIVE_C", driveC),
          gerenciador(driveC),
          ecf(pasta.caminho(QStringLiteral("ecf")), driveC)
    {
        QDir().mkpath(driveC);
        m_bibliotecaAnterior = BibliotecaECF::instalar(&ecf);
        relogio.aoCeder = [this] { gerenciador.atender(); };
    }

    ~TrocaComGerenciador() override
    {
        BibliotecaECF::instalar(m_bibliotecaAnterior);
    }

    void preparar() override
    {
        VOSistema& s = sistema.ObVO();
        s.No_Ecf = 1;
        s.No_ViasTEF = 2;
        s.No_ViasTecBan = 1;
        s.Qt_SegundosEsperaGerenciadorCartao = 60;
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        // The station's printer, whose record the driver reads and logs into.
        executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)"));
        recebimentos::gravarTipo(sistema, 5, QStringLiteral("CARTAO"),
                                 [](VOTipoRecebimento& t) { t.No_TipoPagamento = PagamentoCartao; });
        driver = ImpressoraFiscal::criar(ModeloECFBematechMP2000FITH);
        driver->setObBOSistema(&sistema);
        recebimento.setObBOSistema(&sistema);
        ouvir(tef);
    }

    template <class B> void ouvir(B& bo)
    {
        bo.setObBOSistema(&sistema);
        QObject::connect(&bo, &B::MostrarMensagem, [this](const QString& texto, const QString& titulo) {
            mensagens.push_back({texto, titulo, -1});
        });
        QObject::connect(&bo, &B::MostrarMensagemTTL,
                         [this](const QString& texto, const QString& titulo, int16_t segundos) {
                             mensagens.push_back({texto, titulo, segundos});
                         });
    }

    // The card receipt the payment step stores before the charge.
    int32_t receber(int reais)
    {
        VORecebimento& r = recebimento.ObVO();
        r.Default();
        r.Cd_PessoaUsuaria = 1;
        r.Tp_DocDebito = 20;
        r.setCd_TipoRecebimento(5);
        r.Vl_Recebimento = Currency::deInteiro(reais);
        r.Dt_Recebimento = relogio.agora();
        VORecebimentoCupom& cupom = *r.ObVORecebimentoCupom();
        cupom.No_Impressora = 1;
        cupom.No_CupomFiscal = 1;
        cupom.Dt_Emissao = Data::civil(relogio.agora().date());
        EXPECT_TRUE(recebimento.Incluir(false));
        return r.No_Recebimento();
    }

    // The sale screen removes the receipt of a charge that did not go
    // through, with its link to the coupon.
    void removerRecebimento(int32_t numero)
    {
        BORecebimento removido;
        removido.setObBOSistema(&sistema);
        removido.ObVO().Cd_PessoaUsuaria = 1;
        removido.ObVO().setNo_Recebimento(numero);
        removido.Consultar();
        removido.Excluir();
    }

    void abrirCupom(int reais)
    {
        driver->AbrirCupomFiscal(QString(), QString(), QString());
        driver->VenderItemPP(1, Currency::deInteiro(1), Currency::deInteiro(reais), QStringLiteral("ITEM"),
                             QStringLiteral("FF"));
        driver->IniciarFechamentoDeCupom(Currency(), Currency());
    }

    // The payment registered on the printer and the sale concluded.
    void concluirCupom(int reais)
    {
        ASSERT_TRUE(driver->LancarRecebimento(sistema.ObVO().Ds_FormaPagamentoTEF, Currency::deInteiro(reais)));
        QString mensagem;
        ASSERT_TRUE(driver->TerminarFechamentoDeCupom(mensagem));
    }

    // Phase 1 of a card sale of `reais` for a stored receipt: its number.
    int32_t cobrar(int reais, registroTEF& r, bool esperado = true)
    {
        const int32_t numero = receber(reais);
        abrirCupom(reais);
        r.setC001_Identificacao(QString::number(numero));
        r.setC003_Valor(QString::number(reais * 100));
        tef.ObVO().Cd_PessoaUsuaria = 1;
        EXPECT_EQ(tef.CRT(driver.get(), r, ProcessarVendaTEF), esperado)
            << (mensagens.empty() ? std::string() : mensagens.back().texto.toStdString());
        return numero;
    }

    QString resp(const char* nome) const { return driveC + QStringLiteral("/TEF_DIAL/RESP/") + QLatin1String(nome); }
    QString req(const char* nome) const { return driveC + QStringLiteral("/TEF_DIAL/REQ/") + QLatin1String(nome); }
    QString bobina() const
    {
        QFile f(ecf.arquivoBobina());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    int linhasTEF(int32_t identificacao)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM TEF WHERE No_Identificacao = %1").arg(identificacao))
            .paraLong();
    }

    RelogioFalso relogio{Data::civil(QDate(2026, 12, 18), QTime(10, 0))};
    QString driveC;

private:
    teste::VariavelDeAmbiente m_driveC;
    BibliotecaECF* m_bibliotecaAnterior = nullptr;

protected:
    GerenciadorCartaoSimulado gerenciador;
    SimuladorECF ecf;
    std::unique_ptr<ImpressoraFiscal> driver;
    teste::CaixaMensagemRoteirizada caixa;
    BORecebimento recebimento;
    BOTEF tef;
    std::vector<Mensagem> mensagens;
};
