#pragma once

#include "PerfilDoGerenciador.h"

#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <functional>

class BOBase;
class BOSistema;
class FalhasDeValidacao;
class ImpressoraFiscal;
class ObjetoValor;
class RegistroDeCampos;

// The exchange of request, status and reply files with an outside card
// manager, and the operations made of it, for the business object that owns
// it (BOTEF, BOTecban): its record receives each accepted reply, its events
// carry the manager's messages to the cashier.
//
// Where the waits could hang the till, they are bounded: the reply wait, and
// a status wait that files of other requests keep restarting, last at most
// the setting Qt_SegundosEsperaGerenciadorCartao; then the operator chooses
// to wait as long again or to give up, which fails the wait as a missing
// file does. A kept reply that is gone when it is read again fails at once,
// and a reply is complete only once its "999-999" line is there. While an
// operation waits, the screen's events run, so a second card operation
// started from one of them is refused, and a caller's deletion of the
// exchange files is refused too: a caller that takes that refusal for a
// refused card must not take the waiting operation's reply with it.
class ClienteDeCartao {
public:
    enum Fase { Processar = 1, Imprimir = 2 };

    // The caller's optional count of inactive-manager failures: its value,
    // or a fresh 0, given back when the operation ends.
    struct Contador {
        explicit Contador(int32_t* doChamador) : valor(doChamador ? *doChamador : 0), m_chamador(doChamador) {}
        ~Contador()
        {
            if (m_chamador)
                *m_chamador = valor;
        }
        Contador(const Contador&) = delete;
        Contador& operator=(const Contador&) = delete;
        int32_t valor;

    private:
        int32_t* m_chamador;
    };

    ClienteDeCartao(const PerfilDoGerenciador& perfil, BOBase& dono, std::function<ObjetoValor&()> registro);

    bool ATV(RegistroDeCampos& r);
    bool GerenciadorEstaAtivo(RegistroDeCampos&& r);
    // An operation of one phase: request, status, reply, storage, messages,
    // voucher (management report when relatorio) and confirmation or undo.
    bool umaFase(ImpressoraFiscal* ecf, RegistroDeCampos& r, int32_t& erros, int codigo, bool relatorio,
                 const QString& forma);
    // A sale-like operation: phase 1 charges and keeps the reply, phase 2
    // prints the voucher linked to the payment of `forma` and confirms.
    bool duasFases(ImpressoraFiscal* ecf, RegistroDeCampos& r, int fase, int32_t& erros, int codigo,
                   const QString& forma);
    bool NCN(ImpressoraFiscal* ecf, RegistroDeCampos& r, int32_t& erros);

    bool ApagarArquivo(const QString& Nm_Arquivo);
    // A request no operation of this run waits for, left in the request
    // folder by a run that ended, taken back before the manager takes it;
    // its fields go into `r`. False when there was none. A status file
    // left with it goes too.
    bool RetirarSolicitacao(RegistroDeCampos& r);
    bool Ativar();
    bool GravarLog(const QString& Ds_Titulo, const QString& Ds_Informacao, const QStringList* Co_Linhas,
                   const QString& Nm_ArquivoLog);

    // A number of up to 9 digits, never given twice on this station: the
    // seconds since 2000 or, within one second, one past the last given.
    // The last one is kept in the program folder, so restarts go on from it;
    // it fits the signed 32-bit identification of the records and columns
    // until 2068.
    static int32_t GerarIdentificacao();
    // The checks of a stored transaction, for every edit type.
    static void regras(FalhasDeValidacao& falhas, const ObjetoValor& transacao);

private:
    enum class Espera { Status, Resposta, Releitura };

    // Where a Windows path of drive C lies here.
    QString caminho(const QString& relativo) const;
    // The reply and request folders' files as the Windows paths name them.
    QString naResposta(const QString& nome) const;
    QString noPedido(const QString& nome) const;

    // Deletes the file or files, retrying until they are gone.
    bool apagar(const QString& Nm_Arquivo);
    // An operation's public entry: refused while another one waits.
    bool exclusiva(const std::function<bool()>& operacao);
    // Runs the steps; true ends with the final deletions (only the status
    // file when soStatus), a failure goes to the error path.
    bool operacao(int32_t& erros, bool soStatus, const std::function<bool()>& passos);
    void caminhoDeErro(int32_t& erros);
    bool CNF(ImpressoraFiscal* ecf, RegistroDeCampos& r);
    bool desfazer(ImpressoraFiscal* ecf, RegistroDeCampos& r, int32_t& erros);
    // The voucher, then CNF; when not printed, NCN and false.
    bool imprimirEConfirmar(ImpressoraFiscal* ecf, RegistroDeCampos& r, const QStringList& linhas,
                            bool relatorio, const QString& forma);

    void GerarSolicitacao(int codigo, RegistroDeCampos& r);
    void EscreverArquivo(const QString& nome, const QString& texto);
    void ConfirmarRecebimentoSolicitacao(RegistroDeCampos& r);
    QStringList ProcessarResposta(RegistroDeCampos& r);
    QStringList LerArquivo(const QString& nome, Espera espera);
    void TransferirDadosDeArquivoParaVO(const QStringList& linhas);
    static bool TemImpressao(const QStringList& linhas);
    void PersistirSolicitacao(const QStringList& linhas);
    void MostrarMensagens(const QStringList& linhas);
    bool ImprimirSolicitacao(const QStringList& linhas, ImpressoraFiscal* ecf, bool relatorio, const QString& forma);
    QString textoDesfeito(const RegistroDeCampos& r) const;

    // The operator's choice once a wait has lasted the setting's seconds:
    // true to wait on.
    bool continuarEsperando();
    void log(const QString& titulo, const QString& informacao);
    QString rotina(const char* nome) const;
    [[noreturn]] void falhar(int32_t numero, const QString& descricao, const char* membro) const;
    // A routine's body; a failure leaves as `numero` with the table text,
    // followed by " " and the cause's description when comCausa.
    template <class F> auto comErro(const char* membro, int32_t numero, bool comCausa, F&& corpo) -> decltype(corpo());
    BOSistema& sistema() const;

    const PerfilDoGerenciador& m_perfil;
    BOBase& m_dono;
    std::function<ObjetoValor&()> m_registro;
    QDateTime m_prazo;          // the status wait's limit; null: none
    QDateTime m_inicioEspera;   // where the operator's bound counts from
};
