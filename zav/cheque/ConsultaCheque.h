#pragma once

#include "BOConsultaCheque.h"
#include "Formulario.h"

#include <QString>
#include <functional>
#include <memory>

class ComboBox;
class Erro;
class LeitorCmc7;
class MaskEdBox;
class QLabel;
class QTabWidget;
class QTextEdit;
class QUrl;
class ShapeFoco;
class TextBox;

// "Consulta Cheque": the cashier checks a cheque before taking it, in four
// steps (cheque, issuer, guarantor, result). Every field bears the name of
// the consultation record's property it edits and writes it as it changes;
// the consult stores the record, asks the release decision (twice with the
// primary provider setting, once more with the secondary) and stores the
// verdict, which the sale screen reads back by the cheque's CMC7 line.
class ConsultaCheque : public Formulario {
    Q_OBJECT

public:
    // What the screen needs of the rest of the program.
    struct Ligacoes {
        // Shows the quick customer registration modally; none: the "+" is disabled.
        std::function<void()> incluirCliente;
        // Hands a result page to the desktop's viewer.
        std::function<bool(const QUrl&)> abrirPagina;
    };

    // The CMC7 fields' mask, the sale screen's too.
    static const QString MascaraCmc7;

    explicit ConsultaCheque(Ligacoes ligacoes, QWidget* pai = nullptr);
    ~ConsultaCheque() override;

    BOConsultaCheque& ObBO() { return *mObBO; }
    // The serial reader, set up at loading when the settings ask for one.
    LeitorCmc7* Serial() const { return m_serial.get(); }

    // The sale screen's road: cleared, then its CMC7, date and amount
    // written into the fields, then the line split.
    void LimparCampos();
    void ObterDadosDoCmc7();

    bool ExisteRegistroConsultaEmBD();
    bool BuscarDados();
    bool PersistirDados();
    void TransfereDaTelaParaVO();
    bool RedimensionarControles();

    void cmdConcluir_Click(int passo);
    void cmdConsultar_Click();
    void cmdLiberar_Click();
    void cmdResultado_Click();
    void cmdNova_Click();
    void cmdIncluirCliente_Click();

    // The CMC7 field's value: the line's digits alone.
    QString valorCmc7() const;
    void setValorCmc7(const QString& digitos);

protected:
    bool Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void construir();
    void ligarEventos();
    void ligarCampo(const char* nome, void (ConsultaCheque::*handler)());

    // Field entry.
    void vincular(const char* nome);
    void Nm_IdDocumento_Change();
    void Vl_Cheque_Change();
    void Nm_ResConsulta_Change(int lado);
    void Tp_Operacao_Change();
    void Cd_Tipo0_Change();
    void Cd_Tipo1_Change();
    void trocarTipo(int lado);
    void Cd_CgcCpf_Change(int lado);
    void Cd_Cliente_Change(int lado);
    void Dt_Vencimento_Change();
    static int teclaDoTelefone(int KeyAscii);
    void telefoneEntrou(MaskEdBox& campo);
    void telefoneSaiu(MaskEdBox& campo);
    void aoMudarFoco(QWidget* antes, QWidget* agora);
    void ComunicarComCliente(int passo);
    void atualizarFaixa(int passo);
    void RealcaFoco();
    void passoDoCampo(const QWidget& campo);

    // CMC7.
    void Cd_Cmc7_GotFocus();
    void Cd_Cmc7_LostFocus();
    void desmembrarCmc7();
    void fecharPortaForaDoCampo();
    void ConfigurarSerial();
    void aoReceberDoLeitor(const QString& recebido);
    void aoFalharLeitor(const QString& descricao);

    // Record binding.
    void ConsultaAssinatura(int32_t cliente, int lado);
    void copiarParaRegistro(QWidget& controle);
    bool lerRegistroNaTela();
    void selecionarPorCodigo(ComboBox& lista, int codigo);

    // Commands.
    void consultar();
    bool passoDaConsulta(int& tentativa, OrdemObjetoConsultaCheque& ordem, bool& falhou,
                         const std::function<void()>& passo);
    void MostrarConsultaDetalhada(bool perguntar);
    bool podeLiberar() const;

    void reportar(const Erro& e, const QString& procedimento, bool mostrar = true);
    void reportarAtual(const QString& procedimento, bool mostrar = true);
    // Runs the handler, reporting what it raises under its label.
    void protegido(const QString& rotulo, const std::function<void()>& corpo);

    int passoAtual() const;
    void selecionarPasso(int passo);
    TextBox& texto(const char* nome) const;
    MaskEdBox& mascara(const char* nome) const;
    ComboBox& lista(const char* nome) const;

    Ligacoes m_ligacoes;
    std::unique_ptr<BOConsultaCheque> mObBO;
    std::unique_ptr<LeitorCmc7> m_serial;
    QTabWidget* m_passos = nullptr;
    ShapeFoco* m_foco = nullptr;
    QLabel* m_linha[2] = {};
    QTextEdit* m_assinatura[2] = {};
    bool m_atualizandoFaixa = false;
    bool m_faixaPendente = false;
    QMetaObject::Connection m_seguirFoco;
};
