#include "FormularioDoPontoDeVenda.h"

#include "ComboBox.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "ShapeFoco.h"
#include "Vexo.h"

#include <QApplication>

namespace {

constexpr int TeclaEnter = 13;
constexpr int TeclaEsc = 27;

}  // namespace

FormularioDoPontoDeVenda::FormularioDoPontoDeVenda(const char* nome, QWidget* pai) : Formulario(pai), m_nome(nome)
{
    setObjectName(QLatin1String(nome));
    setKeyPreview(true);
}

void FormularioDoPontoDeVenda::seguirFoco()
{
    m_foco = controle<ShapeFoco>("ShapeFoco");
    if (m_foco)
        m_foco->hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && isAncestorOf(agora))
            RealcarFoco();
    });
}

void FormularioDoPontoDeVenda::RealcarFoco()
{
    if (!m_foco)
        return;
    semPropagarFalha([&] {
        m_foco->hide();
        QWidget* ativo = focusWidget();
        if (!ativo)
            return;
        const QString prefixo = ativo->objectName().left(3);
        if (prefixo == QLatin1String("Pic") || prefixo == QLatin1String("SST"))
            return;
        m_foco->setCor(Vexo::CorRealceFoco());
        m_foco->envolverEmTwips(ativo, -25, -15, 50, 40);
    });
}

void FormularioDoPontoDeVenda::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii == TeclaEnter || KeyAscii == TeclaEsc) {
        focusNextPrevChild(KeyAscii == TeclaEnter);
        KeyAscii = 0;
        return;
    }
    QWidget* ativo = focusWidget();
    if (!ativo)
        return;
    semPropagarFalha([&] {
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo->objectName(), qobject_cast<ComboBox*>(ativo),
                                           QStringLiteral("Aqui so e permitido a digitacao de Números"));
    });
}

QString FormularioDoPontoDeVenda::rotulo(const char* rotina) const
{
    return QLatin1String(m_nome) + QLatin1Char('.') + QLatin1String(rotina);
}

void FormularioDoPontoDeVenda::registrar(const char* rotina, bool mostrar) const
{
    const Erro e = Erro::atual();
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", ") + rotulo(rotina),
                                 QLatin1String(rotina), mostrar, gravador.NomeArquivoLog(), false, true);
}
