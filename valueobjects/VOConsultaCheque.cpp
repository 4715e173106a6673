#include "VOConsultaCheque.h"

#include "Erro.h"
#include "Erros.h"
#include "Modulo.h"
#include "Relogio.h"

VO_TABELA(VOConsultaCheque, VOCONSULTACHEQUE_PROPRIEDADES)

namespace {

constexpr int32_t CpfOuCnpjInvalido = ErroNumero::hr(0x8004032C);

}  // namespace

void VOConsultaCheque::setTp_Consulta1(QString valor)
{
    m_Tp_Consulta1 = Modulo::semEspacos(valor);
}

void VOConsultaCheque::setNm_ResConsulta0(QString valor)
{
    m_Nm_ResConsulta0 = Modulo::semEspacos(valor);
}

// The line is kept as given; only a line whose check digits are right is
// split, and a refused one leaves the split fields as they were.
void VOConsultaCheque::setCd_Cmc7(QString valor)
{
    m_Cd_Cmc7 = valor;
    relancarComFonte("VOConsultaCheque", "Let Cd_Cmc7", [&] {
        if (!Modulo::ValidarCmc7(valor))
            return;
        Cd_Banco = static_cast<int16_t>(valor.mid(0, 3).toInt());
        Cd_Agencia = static_cast<int16_t>(valor.mid(3, 4).toInt());
        setNm_IdDocumento(valor.mid(11, 6));
        Cd_Conta = valor.mid(19, 10);
    });
}

void VOConsultaCheque::setNm_IdDocumento(QString valor)
{
    m_Nm_IdDocumento = valor;
    No_DigitoDocumento = QString::number(Modulo::DigCheque(valor, 10));
}

void VOConsultaCheque::setCd_CgcCpf0(QString valor)
{
    definirDocumento(m_Cd_CgcCpf0, valor, MudouEmitente, "Let Cd_CgcCpf0");
}

void VOConsultaCheque::setCd_CgcCpf1(QString valor)
{
    definirDocumento(m_Cd_CgcCpf1, valor, MudouTerceiro, "Let Cd_CgcCpf1");
}

// A text with digits must be a CNPJ or a CPF (both are asked, and trim it);
// a text without digits is taken as given. A refused document empties the
// field before failing.
void VOConsultaCheque::definirDocumento(QString& campo, const QString& valor, const Evento<QString&>& mudou,
                                        const char* membro)
{
    relancarComFonte("VOConsultaCheque", membro, [&] {
        QString copia = valor;
        if (!Modulo::RetiraCaracteresNaoNumericos(copia).isEmpty()) {
            const bool cnpj = Modulo::ValidarCnpj(copia);
            const bool cpf = Modulo::ValidarCPF(copia);
            if (!cnpj && !cpf) {
                campo.clear();
                throw Erro(CpfOuCnpjInvalido, Erros::RetornaDescricaoErro(CpfOuCnpjInvalido));
            }
        }
        if (copia == campo)
            return;
        campo = copia;
        QString argumento = copia;
        mudou(argumento);
        Relogio::atual().cederInterface();
    });
}
