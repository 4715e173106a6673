#include "EstacaoDaEstrada.h"

#include "../../business/tests/db/BicosCBC04DeTeste.h"
#include "ArquivoIni.h"
#include "Catalogo.h"
#include "Connection.h"
#include "Esquema.h"
#include "EstacaoDemo.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>

namespace teste {

namespace {
const QString Rotulo = QStringLiteral("EstacaoDaEstrada");
}

EstacaoDaEstrada::EstacaoDaEstrada()
    : m_esquemaAnterior(db::Esquema::atual())
{
    Catalogo::padrao().tornarAtual();
    for (const QString& pasta : {pastaExecucao(), raizDrive(), pastaImpressora()})
        QDir().mkpath(pasta);
    // The runtime folder is private, as the user's session makes it.
    QFile::setPermissions(pastaExecucao(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

EstacaoDaEstrada::~EstacaoDaEstrada()
{
    db::Esquema::instalar(m_esquemaAnterior);
}

void EstacaoDaEstrada::preparar()
{
    EstacaoDemo::preparar([this](VOSistema& vo) {
        m_banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
    });
    m_banco.apontar(m_sistema.ObVO());
    crescer();
    const QString ini = caminho(QStringLiteral("Vexo.ini"));
    ArquivoIni::gravarPerfil(ini, u"EAD", u"Ds_ChaveEADModulo", m_chave.modulo);
    ArquivoIni::gravarPerfil(ini, u"EAD", u"Ds_ChaveEADExpoente", m_chave.expoentePrivado);
    QDir().mkpath(pastaDoMovimento());
}

void EstacaoDaEstrada::crescer()
{
    const patio::Executar executar = [this](const QString& sql) { this->executar(sql); };
    bicosCBC04(executar);
    patio::funcionario(executar, 50, "FRENTISTA");
    patio::caixa(executar, 7, 50);
    for (const QString& sql : {
             QStringLiteral("UPDATE Bomba SET Cd_Caixa = 7"),
             QStringLiteral("UPDATE Produto SET No_Tipo = 1, Cd_Unidade = 'LT', Fl_VendBomba = 1, "
                            "No_SitTributaria = '60', No_TribIcms = 6, Ic_Ativo = 1, "
                            "Ic_PermitidoVenderFracaoDeUnidade = 1 WHERE Cd_Produto = 10"),
             QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, No_CompativelPreset, "
                            "No_ModoEncontrarQuantidade, No_PortaAutomacao, Qt_AbastecimentosPerdidos, "
                            "Qt_TempoVerificarAbastecimentosPerdidos, No_ContadorAutomacaoBombas, "
                            "Cd_ModeloAutomacaoBombas, Nm_ComputadorAutomacao, "
                            "Ic_GerarAbastecimentoDasDiferencasDeEncerrante) VALUES (1, 0, 1, %1, 0, 60, 999, 1, '%2', 0)")
                 .arg(PortaDaCaixa)
                 .arg(VOSistema::Nm_Computador()),
             QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda21 = 1, No_TipoTelaInicialDeVendas = 1"),
             QStringLiteral("INSERT INTO IdentificacaoECF (Cd_MarcaECF, Cd_Modelo, Cd_Versao, Ds_TipoECF, "
                            "Ds_MarcaECF, Ds_ModeloECF, Ds_VersaoSoftwareBasicoECF) VALUES (3, 5, 2, 'ECF-IF', "
                            "'VEXO', 'SIMULADOR ECF', '010000')"),
             QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen) VALUES (1, 1, 'PISTA')"),
             QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, "
                            "Fl_eTefCRT, Fl_eTecBanCRT, Fl_AceitarDataAtual, Fl_AceitarValorNegativo, "
                            "Fl_AceitarValorPositivo, Fl_PermitirTrocoNaVenda, Fl_AceitarDuplicidade) "
                            "VALUES (5, 'DINHEIRO', 1, 0, 0, 1, 1, 1, 1, 1)"),
         })
        this->executar(sql);
}

QProcessEnvironment EstacaoDaEstrada::ambiente(const QString& dispositivoDaCaixa) const
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("VEXO_HOME"), caminho());
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), pastaExecucao());
    ambiente.insert(QStringLiteral("VEXO_DRIVE_C"), raizDrive());
    ambiente.insert(QStringLiteral("VEXO_ECF"), pastaImpressora());
    if (!dispositivoDaCaixa.isEmpty())
        ambiente.insert(QStringLiteral("VEXO_COM%1").arg(PortaDaCaixa), dispositivoDaCaixa);
    return ambiente;
}

void EstacaoDaEstrada::executar(const QString& sql)
{
    m_sistema.AbrirConexao(Rotulo);
    m_sistema.ObVO().ConnectionDb().Execute(sql);
    m_sistema.FecharConexao(Rotulo);
}

Variant EstacaoDaEstrada::ler(const QString& sql)
{
    m_sistema.AbrirConexao(Rotulo);
    db::Recordset rs;
    rs.Open(sql, &m_sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    const Variant v = rs.Eof() ? Variant() : rs.Fields(0).Value();
    rs.Close();
    m_sistema.FecharConexao(Rotulo);
    return v;
}

QStringList EstacaoDaEstrada::coluna(const QString& sql)
{
    m_sistema.AbrirConexao(Rotulo);
    db::Recordset rs;
    rs.Open(sql, &m_sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    QStringList valores;
    for (; !rs.Eof(); rs.MoveNext())
        valores << rs.Fields(0).Value().paraString();
    rs.Close();
    m_sistema.FecharConexao(Rotulo);
    return valores;
}

}  // namespace teste
