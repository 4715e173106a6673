#include "DialogoDoCaixa.h"

#include "BOSistema.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DALTiposRecebimento.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "Recordset.h"
#include "ShapeFoco.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QApplication>

namespace {
constexpr int TeclaEnter = 13;
constexpr int TeclaEsc = 27;
}  // namespace

DialogoDoCaixa::DialogoDoCaixa(const char* nome, BOSistema& sistema, QWidget* pai)
    : Formulario(pai), m_sistema(sistema), m_nome(nome)
{
    setObjectName(QLatin1String(nome));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setKeyPreview(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Vexo::CorFundo());
    setPalette(paleta);
    setAutoFillBackground(true);
    m_seguirFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        if ((antes && isAncestorOf(antes)) || (agora && isAncestorOf(agora)))
            RealcaFoco();
    });
}

// The focus leaves the controls while they are destroyed.
DialogoDoCaixa::~DialogoDoCaixa()
{
    disconnect(m_seguirFoco);
}

void DialogoDoCaixa::montar(std::initializer_list<DefinicaoControle> tabela)
{
    construirControles(tabela);
    m_foco = controle<ShapeFoco>("ShapeFoco");
    m_foco->hide();
}

void DialogoDoCaixa::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii == TeclaEnter || KeyAscii == TeclaEsc) {
        focusNextPrevChild(KeyAscii == TeclaEnter);
        KeyAscii = 0;
        return;
    }
    const QWidget* ativo = focusWidget();
    semPropagarFalha([&] {
        KeyAscii = FiltroDeTeclas::filtrar(KeyAscii, ativo ? ativo->objectName() : QString(),
                                           qobject_cast<const ComboBox*>(ativo),
                                           QStringLiteral("Aqui so e permitido a digitacao de Números"));
    });
}

void DialogoDoCaixa::RealcaFoco()
{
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

QString DialogoDoCaixa::rotulo(const char* rotina) const
{
    return QLatin1String(m_nome) + QLatin1Char('.') + QLatin1String(rotina);
}

void DialogoDoCaixa::registrar(const char* rotina)
{
    const Erro e = Erro::atual();
    GravadorDeLogDeErros& gravador = Vexo::gravador();
    gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", ") + rotulo(rotina),
                                 QLatin1String(rotina), true, gravador.NomeArquivoLog(), false, true);
}

void DialogoDoCaixa::carregarTiposRecebimento(ComboBox& lista, const char* flag)
{
    VOSistema& sistema = m_sistema.ObVO();
    ConexaoAberta conexao(sistema, rotulo("CarregarTiposRecebimento"));
    DALTiposRecebimento tipos;
    tipos.setObVOSistema(&sistema);
    db::Recordset& rs = tipos.ConsultarTodasRs();
    lista.Clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!rs.valor(QLatin1String(flag)).paraBoolean())
            continue;
        lista.AddItem(rs.valor(QStringLiteral("Nm_TipoRecebimento")).paraString());
        lista.setItemData(lista.NewIndex(), rs.valor(QStringLiteral("Cd_TipoRecebimento")).paraLong());
    }
    conexao.fechar();
}
