#include "BOConsultaDataChequeDtcDll.h"

#include "BOModuloDocumentos.h"
#include "ComponenteIntDtc.h"
#include "Erro.h"
#include "ErrosMelvane.h"
#include "Erros.h"
#include "Relogio.h"

namespace {
constexpr const char* classe = "BOConsultaDataChequeDtcDll";
constexpr int32_t ErroNaConsulta = ErroNumero::hr(0x80040268);

// The character at a position counted from 1; beyond the end, none.
QChar na(const QString& texto, int posicao)
{
    return posicao <= texto.size() ? texto.at(posicao - 1) : QChar();
}

QString devolvidos(QChar classeDeDevolucao)
{
    switch (classeDeDevolucao.unicode()) {
    case 'N': return QStringLiteral("NaO POSSUI CHs DEVOLVIDOS");
    case 'A': return QStringLiteral("POSSUI 1 CH DEVOLVIDO");
    case 'B': return QStringLiteral("POSSUI ENTRE 2 E 10 CHs DEVOLVIDOS");
    case 'C': return QStringLiteral("POSSUI MAIS QUE 10 CHs DEVOLVIDOS");
    default: return {};
    }
}
}  // namespace

bool BOConsultaDataChequeDtcDll::Consultar(BOSistema&, BOConsultaCheque&, const QString& pCd_CgcCpf)
{
    return protegerMembroBO(ObBOSistema(), classe, "Consultar", [&] {
        std::unique_ptr<ComponenteIntDtc> pra = ComponenteIntDtc::criar();
        pra->setBanco(Ds_CaminhoIntDtcMdb);
        QString documento = BOModulo::RetiraMarcadoCnpjCpf(pCd_CgcCpf);
        setDs_RetornoPesquisa(pra->VALIDA(documento));
        pra.reset();
        Relogio::atual().cederInterface();
        return true;
    });
}

void BOConsultaDataChequeDtcDll::setDs_RetornoPesquisa(const QString& resposta)
{
    protegerMembroBO(ObBOSistema(), classe, "Ds_RetornoPesquisa", [&] {
        zerarResultado();
        if (resposta.isEmpty() || na(resposta, 1) == u'N')
            throw Erro(ErroNaConsulta,
                       Erros::RetornaDescricaoErro(ErroNaConsulta) + QStringLiteral(" Erro retornado IntDtc.dll:")
                           + resposta);
        if (na(resposta, 16) == u'N') {
            Ic_Liberado = true;
            No_Autorizacao = numeroDeAutorizacao(resposta.mid(16, 6));
            Ds_RestricoesCCF = QStringLiteral("NADA CONSTA,AUT:") + QString::number(No_Autorizacao);
        } else {
            Ic_ChequeFurtado = na(resposta, 42) == u'S';
            Ds_RestricoesCCF = devolvidos(na(resposta, 43));
            Ic_RestricoesCCF = !Ds_RestricoesCCF.isEmpty() && na(resposta, 43) != u'N';
        }
        m_retorno = resposta;
    });
}
