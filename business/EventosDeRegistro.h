#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

// The events the system object and every business object raise to their
// screens; each is raised only after the operation it reports succeeded.
class EventosDeRegistro : public QObject {
    Q_OBJECT
public:
    ~EventosDeRegistro() override;

signals:
    void RegistroAlterado();
    void RegistroIncluido();
    void RegistroExcluido();
    void RegistroSalvo();
    void MostrarMensagem(const QString& Ds_Mensagem, const QString& Ds_Titulo);
    void MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_SegundosTTL);

protected:
    EventosDeRegistro() = default;
};
