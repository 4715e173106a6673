#pragma once

#include "../../../business/devices/tests/db/DiaDaImpressoraNoBanco.h"

#include "BOCupomFiscal.h"
#include "BOECF.h"
#include "BPAbrirDia.h"
#include "ChaveEADDeTeste.h"
#include "ConteudoDeArquivo.h"
#include "Cp1252.h"
#include "IdentificacaoDoSimulador.h"
#include "VOSistema.h"

#include <QDir>

// A point of sale's fiscal day on the software printer: the shared folder
// with its reduction-Z movement folder, the signing key in the settings, the
// printer model in the identification table, and the sale screen's objects
// (printer record, coupon object, the process).
class DiaFiscalNoBanco : public DiaDaImpressoraNoBanco {
protected:
    void preparar() override
    {
        DiaDaImpressoraNoBanco::preparar();
        // As the point of sale hands it at its start.
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        chave.configurar(pasta.caminho());
        compartilhada = pasta.caminho(QStringLiteral("compartilhada"));
        pastaDoMovimento = compartilhada + QStringLiteral("/Fiscal/ECF/Dados ReducaoZ");
        QDir().mkpath(pastaDoMovimento);
        sistema.ObVO().Ds_PathArquivos = compartilhada;
        executar(teste::identificacaoDoSimulador());
        ecfDaTela.setObBOSistema(&sistema);
        ecfDaTela.ObVO().Cd_PessoaUsuaria = 1;
        ecfDaTela.ObVO().No_Impressora = 1;
        ecfDaTela.Consultar(false);
        cupom.setObBOSistema(&sistema);
        processo.setObBOSistema(&sistema);
    }

    // The day's sales as the printer keeps them: three coupons.
    void diaDeVendas()
    {
        vender(30, QStringLiteral("1700"));
        vender(12, QStringLiteral("FF"));
        vender(8, QStringLiteral("1200"));
    }

    // As the sale screen calls them: at that moment, inside a connection
    // it opens just before.
    QDateTime fecharDia(const QDateTime& momento)
    {
        telaEm(momento);
        return processo.FecharDia(sistema, ecfDaTela, *driver, mensagem);
    }
    void abrirDia(const QDateTime& momento)
    {
        telaEm(momento);
        processo.AbrirDia(sistema, ecfDaTela, *driver, cupom, edicao);
    }
    void telaEm(const QDateTime& momento)
    {
        sistema.FecharConexao(QStringLiteral("Tela"));
        relogio.definir(momento);
        sistema.AbrirConexao(QStringLiteral("Tela"));
        mensagem.clear();
    }

    // The movement file of printer 1 for the day, as the folder holds it.
    QString arquivoDoDia(const QDate& dia) const
    {
        return pastaDoMovimento + QStringLiteral("/030502E0000SIM000001") + dia.toString(QStringLiteral("ddMMyyyy"))
               + QStringLiteral(".txt");
    }
    QStringList arquivosDoMovimento() const { return QDir(pastaDoMovimento).entryList(QDir::Files); }
    int32_t reducoesGravadas()
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM ReducaoZ")).paraLong();
    }
    QString logDoDia(const QDate& dia) const
    {
        return Cp1252::decodificar(teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                                   + dia.toString(QStringLiteral("yyyy-MM-dd"))
                                                   + QStringLiteral("Varnelo.log")));
    }

    teste::ChaveEADDeTeste chave;
    QString compartilhada;
    QString pastaDoMovimento;
    BOECF ecfDaTela;
    BOCupomFiscal cupom;
    BPAbrirDia processo;
    QString mensagem;
    Tp_EdicaoEnum edicao = Tp_EdicaoOmitido;
};
