#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class BOSistema;
class Formulario;
class QEvent;
class QWidget;

// One person per CPF/CNPJ on the inclusions of the person screens (the
// customers, the suppliers). A conclusion asked with the focus still in the
// document's box runs the box's own check first, before the conclusion's
// transaction, for that check may ask the user. Inside the transaction the
// document is held first, so that another computer concluding a person of
// it waits, and what either stored the other's check sees: a holder of the
// screen's role in the company, or a person other than the one the screen
// holds, stops the conclusion without a word; the person is brought in
// there, as the box's check brings one, and the holder is asked about once
// the transaction is closed.
class ChecagemDoDocumento {
public:
    struct Reacoes {
        // The document box's check as leaving the box runs it; true when it
        // changed the screen (or failed and said so), for the user to see.
        std::function<bool()> aoDeixarACaixa;
        // The holder of the role, the inclusion going on as his alteration
        // (asks the user).
        std::function<void(int32_t)> continuarComoAlteracao;
        // The person of the document onto the screen, to be included in the
        // role (asks nothing).
        std::function<void(int32_t)> trazerPessoa;
    };

    ChecagemDoDocumento(QWidget& documento, Reacoes reacoes);

    // Whether the box's focus was lost to the user, not to a pop-up menu,
    // another window or the screen's busy work moving it.
    static bool campoDeixado(const QEvent& evento, const Formulario& tela);

    // Before the transaction, while including: true when the box's check
    // changed the screen and the conclusion is to stop there.
    bool antesDaTransacao(bool incluindo);
    // Inside the transaction, while including, on `bo`'s record holding the
    // document typed, the company and the person the screen holds (0 for
    // none): true when the conclusion is to stop. `doPapel` is the role's
    // own lookup, which gives the record the holder's code.
    template <class BO> bool naTransacao(bool incluindo, BO& bo, bool (BO::*doPapel)())
    {
        return naTransacao(incluindo, *bo.ObBOSistema(), bo.ObVO().Cd_CgcCpf,
                           {[&bo] { bo.TravarDocumento(); }, [&bo, doPapel] { return (bo.*doPapel)(); },
                            [&bo] { return bo.CnpjOuCpfCadastradoComoOutraPessoa(); },
                            [&bo] { return bo.ObVO().Cd_Pessoa(); }});
    }
    // Once the transaction is closed: the holder found inside it, asked about.
    void depoisDaTransacao();

private:
    // The role object's steps the check takes.
    struct Consultas {
        std::function<void()> travar;
        std::function<bool()> doPapel;
        std::function<bool()> deOutraPessoa;
        std::function<int32_t()> codigoEncontrado;
    };
    bool naTransacao(bool incluindo, BOSistema& sistema, const QString& documento, const Consultas& consultas);

    QWidget& m_documento;
    Reacoes m_reacoes;
    int32_t m_doPapel = 0;
};
