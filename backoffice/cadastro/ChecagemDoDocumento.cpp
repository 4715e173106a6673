#include "ChecagemDoDocumento.h"

#include "BOModuloDocumentos.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Formulario.h"
#include "VOSistema.h"

#include <QFocusEvent>
#include <QWidget>
#include <utility>

ChecagemDoDocumento::ChecagemDoDocumento(QWidget& documento, Reacoes reacoes)
    : m_documento(documento), m_reacoes(std::move(reacoes))
{
}

bool ChecagemDoDocumento::campoDeixado(const QEvent& evento, const Formulario& tela)
{
    const Qt::FocusReason motivo = static_cast<const QFocusEvent&>(evento).reason();
    return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && !tela.Ocupado();
}

// The toolbar, the menus and their keys conclude with the focus where it
// was: a document still in its box was never checked.
bool ChecagemDoDocumento::antesDaTransacao(bool incluindo)
{
    m_doPapel = 0;
    return incluindo && m_documento.hasFocus() && m_reacoes.aoDeixarACaixa();
}

// The dispatcher's transaction holds the connection open; a conclusion
// called on its own opens one.
bool ChecagemDoDocumento::naTransacao(bool incluindo, BOSistema& sistema, const QString& documento,
                                      const Consultas& consultas)
{
    if (!incluindo || BOModulo::RetiraMarcadoCnpjCpf(documento).trimmed().isEmpty())
        return false;
    ConexaoAberta conexao(sistema.ObVO(), QStringLiteral("ChecagemDoDocumento.naTransacao"));
    consultas.travar();
    bool parar = true;
    if (consultas.doPapel())
        m_doPapel = consultas.codigoEncontrado();
    else if (consultas.deOutraPessoa())
        m_reacoes.trazerPessoa(consultas.codigoEncontrado());
    else
        parar = false;
    conexao.fechar();
    return parar;
}

void ChecagemDoDocumento::depoisDaTransacao()
{
    if (const int32_t dono = std::exchange(m_doPapel, 0))
        m_reacoes.continuarComoAlteracao(dono);
}
