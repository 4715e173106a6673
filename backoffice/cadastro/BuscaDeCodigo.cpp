#include "BuscaDeCodigo.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "EditingContext.h"
#include "EscolhaNaBuscaDaTela.h"
#include "Erro.h"
#include "HandlerFailure.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOEmpresaUsuaria.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <QWidget>
#include <cmath>

namespace BuscaDeCodigo {

int32_t codigoDoTexto(const QString& texto)
{
    const double numero = std::round(TextoNumerico::numeroInicial(texto));
    if (std::abs(numero) > 2147483647.0)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int32_t>(numero);
}

QString escolher(QWidget& tela, const QString& tabela, const QString& condicao)
{
    return escolhaNaBuscaDaTela(tela, tabela, condicao).value(0);
}

QString produtosDaEmpresa()
{
    return QStringLiteral("Produto.Cd_PessoaUsuaria = ")
           + QString::number(EditingContext::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria());
}

void buscarNoCampo(int& KeyAscii, QWidget& tela, TextBox& codigo, const char* rotina, const QString& tabela,
                   const QString& condicao, const std::function<void()>& depois)
{
    if (KeyAscii != '?')
        return;
    KeyAscii = 0;
    const QByteArray nome = tela.objectName().toLatin1();
    HandlerFailure::guardar(
        nome.constData(), rotina,
        [&] {
            codigo.setText(QString());
            codigo.setText(escolher(tela, tabela, condicao));
            codigo.setFocus();
            if (codigo.Text().isEmpty())
                return;
            QCoreApplication::postEvent(&codigo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            if (depois)
                depois();
        },
        {false, true});
}

}  // namespace BuscaDeCodigo
