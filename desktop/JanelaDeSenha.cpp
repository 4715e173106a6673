#include "JanelaDeSenha.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "LoginDoUsuario.h"
#include "OptionButton.h"
#include "ShapeFoco.h"
#include "TextBox.h"
#include "VOUsuario.h"
#include "Variant.h"

#include <QMainWindow>
#include <QPushButton>

JanelaDeSenha::JanelaDeSenha(const Ligacoes& ligacoes, Modulo modulo, QWidget* pai)
    : Formulario(pai), m_ligacoes(ligacoes), m_modulo(modulo)
{
    setObjectName(QStringLiteral("Senha"));
    setKeyPreview(true);
}

void JanelaDeSenha::ligarControles(std::initializer_list<int> opcoes)
{
    m_usuario = controle<TextBox>("Nm_Usuario");
    m_senha = controle<TextBox>("Ds_Senha");
    m_senha->setEchoMode(QLineEdit::Password);
    m_foco = controle<ShapeFoco>("ShapeFoco");
    for (int i : opcoes)
        connect(&OptEntrada(i), &OptionButton::Click, this, [this, i] { OptEntrada_Click(i); });
    connect(controle<QPushButton>("cmdOk"), &QPushButton::clicked, this, &JanelaDeSenha::cmdOK_Click);
}

OptionButton& JanelaDeSenha::OptEntrada(int Index) const
{
    return *controle<OptionButton>(QStringLiteral("OptEntrada(%1)").arg(Index).toLatin1().constData());
}

void JanelaDeSenha::setQt_Tentativas(const Variant& valor)
{
    m_tentativas = valor.paraByte();
}

void JanelaDeSenha::Form_Unload(bool&)
{
    if (!m_continuar)
        TerminaPrograma();
}

void JanelaDeSenha::cmdOK_Click()
{
    protegido("cmdOK_Click", [&] {
        LoginDoUsuario::pressionarOk(
            OptEntrada(Sair).Value(), OptEntrada(Entrar).Value(), [this] { TerminaPrograma(); },
            [this] { modoDoPrograma(); }, *m_senha);
    });
}

void JanelaDeSenha::consultarDigitado(BOSistema& sistema, BOUsuario& usuario, const QString& rotulo)
{
    VOUsuario& vo = usuario.ObVO();
    bool numerico = false;
    const int32_t codigo = m_usuario->Text().trimmed().toInt(&numerico);
    if (numerico)
        vo.setCd_Funcionario(codigo);
    else
        vo.Nm_Usuario = m_usuario->Text();
    LoginDoUsuario::definirSenha(vo, m_senha->Text());
    LoginDoUsuario::consultar(sistema, usuario, rotulo);
}

void JanelaDeSenha::IniciaPrograma()
{
    protegido("IniciaPrograma", [&] {
        m_continuar = true;
        hide();
        if (m_ligacoes.splash)
            m_ligacoes.splash->hide();
        m_ligacoes.principal->show();
        aoMostrarPrincipal();
        if (m_ligacoes.splash)
            m_ligacoes.splash->close();
    });
}

void JanelaDeSenha::TerminaPrograma()
{
    protegido("TerminaPrograma", [&] {
        m_continuar = false;
        m_ligacoes.principal->hide();
        if (m_ligacoes.splash)
            m_ligacoes.splash->close();
        m_ligacoes.encerrar();
    });
}

void JanelaDeSenha::realcarFoco()
{
    semPropagarFalha([&] { m_foco->realcar(focusWidget(), m_modulo.corRealceFoco()); });
}

void JanelaDeSenha::registrar(const char* rotina)
{
    m_modulo.gravador().relatarNaJanela(objectName(), QLatin1String(rotina));
}
